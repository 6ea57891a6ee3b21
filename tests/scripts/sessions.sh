# Sourced by the drivers that start the app more than once on one data folder, after they set
# `here` to their own folder: . "$here/sessions.sh"; sessions APP DIR

# sessions APP DIR: the app every start runs and the data folder they share, emptied first.
sessions() {
  app="$1"
  data="$2"
  rm -rf "$data"
  mkdir -p "$data"
  export TRESMONTE_DATA_DIR="$data"
}

# session SCRIPT [OPTION...]: one headless start playing SCRIPT, a file in `here` unless it is a
# path or "-" (standard input); the options go to the app before the script.
session() {
  script="$1"
  shift
  case "$script" in
    */* | -) ;;
    *) script="$here/$script" ;;
  esac
  "$app" --headless "$@" --script "$script"
}
