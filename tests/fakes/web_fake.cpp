/*
 * Runs an HTTPS server inside the process, answers requests from a list of planned routes and logs
 * what arrived. The constructor makes a certificate, writes it to a temporary folder for clients,
 * binds a port and starts the listening thread. Each request then passes through Handle, which
 * finds a route, checks the request against it, logs the outcome and only then replies. The
 * routes, the log and the stop flag are shared between the caller's threads and the server's, so
 * they are reached under one mutex. Shutting down sets the flag before stopping the server,
 * because held replies poll it.
 */
#include "web_fake.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <random>
#include <stdexcept>

namespace fakes {
namespace {

// Lets unique_ptr release the OpenSSL key, so a throw halfway through making the certificate leaks
// nothing.
struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

// Adds one extension from its OpenSSL text form, such as "critical,CA:TRUE". The certificate is
// passed as both issuer and subject because it signs itself.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) throw std::runtime_error("fake web service: certificate extension refused");
  // X509_add_ext stores a copy, so the extension made here still has to be freed. The -1 appends
  // it after those already present.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A self-signed certificate for 127.0.0.1 that is also its own authority, so a client given it
// as a CA file verifies peer and host.
std::pair<CertPtr, KeyPtr> MakeCertificate(const std::string& subjectAltName) {
  KeyPtr key(EVP_EC_gen("P-256"));
  CertPtr cert(X509_new());
  if (!key || !cert) throw std::runtime_error("fake web service: no key or certificate");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  // The mask keeps the random serial within 31 bits, so it is never negative and fits a long of
  // any size.
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::random_device{}() & 0x7fffffff));
  // Validity starts an hour back, so a client whose clock runs slightly behind still accepts the
  // certificate. It ends 30 days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject must be the same name, or a client could not find this certificate in its
  // CA file as its own issuer.
  X509_set_issuer_name(cert.get(), name);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_subject_alt_name, subjectAltName.c_str());
  // Signing comes last because the signature covers the fields set above; a change after it would
  // make verification fail. X509_sign returns the signature's length, so 0 means failure.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("fake web service: signing failed");
  return {std::move(cert), std::move(key)};
}

// Writes the certificate alone; the private key never reaches the disk.
void WritePem(X509* cert, const std::filesystem::path& file) {
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) throw std::runtime_error("fake web service: cannot write " + file.string());
  PEM_write_X509(out, cert);
  std::fclose(out);
}

std::filesystem::path MakeFolder() {
  std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0; attempt < 16; ++attempt) {
    auto folder = std::filesystem::temp_directory_path() / ("web_fake_" + std::to_string(random()));
    // create_directory returns false when the name already exists, so a folder is used only if
    // this call made it. That matters because the destructor deletes the folder with everything in
    // it. Other errors throw at once instead of using up the attempts.
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("fake web service: no temporary folder");
}

// Matches the scenario's word exactly, case included. An unknown word throws, so a misspelt
// scenario fails on loading instead of serving a default reply.
ReplyKind ReplyKindFrom(const std::string& text) {
  if (text == "json") return ReplyKind::Json;
  if (text == "fail") return ReplyKind::Fail;
  if (text == "badjson") return ReplyKind::BadJson;
  if (text == "500") return ReplyKind::ServerError;
  if (text == "late") return ReplyKind::Late;
  if (text == "none") return ReplyKind::None;
  if (text == "png") return ReplyKind::Png;
  throw std::invalid_argument("fake web service: unknown reply \"" + text + "\"");
}

// Splits a form body into decoded pairs, keeping order and duplicates so the caller can check
// both. "a=1&b" gives (a, 1) and (b, empty).
std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  if (body.empty()) return fields;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing "&" still yields a last, empty field: for "a=1&"
  // start becomes 4, equal to the size, and one more pass runs. An extra separator therefore shows
  // up in the field order check.
  while (start <= body.size()) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    const std::string name = pair.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
    // Decoding waits until after the split, so an encoded "&" or "=" inside a value is not taken
    // for a separator. The flag also turns "+" into a space.
    fields.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    start = end + 1;
  }
  return fields;
}

}  // namespace

// Rules are tried in a fixed order and the first one broken is reported, so a request with several
// faults shows just one. The path is not compared here; FindRoute has already matched it.
std::string CheckAgainstRoute(const WebRoute& route, const LoggedRequest& request) {
  if (request.method != route.method) return "method " + request.method + ", wanted " + route.method;
  if (route.query && request.query != *route.query) return "query \"" + request.query + "\", wanted \"" + *route.query + "\"";
  if (route.contentType && request.contentType != *route.contentType)
    return "content type \"" + request.contentType + "\", wanted \"" + *route.contentType + "\"";
  if (route.accept && request.accept != *route.accept)
    return "accept \"" + request.accept + "\", wanted \"" + *route.accept + "\"";
  // Without a form rule the body is not parsed, so JSON or other bodies pass unchecked.
  if (!route.formFields && route.formValues.empty()) return {};
  const auto fields = ParseForm(request.body);
  if (route.formFields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    if (names != *route.formFields) {
      std::string got;
      for (const auto& name : names) got += (got.empty() ? "" : ",") + name;
      return "form fields [" + got + "] out of order, missing or extra";
    }
  }
  // One matching occurrence is enough: a rule a=1 accepts the body "a=2&a=1". Repeats are refused
  // only when formFields is set too.
  for (const auto& [name, value] : route.formValues) {
    bool matched = false;
    for (const auto& field : fields) matched = matched || (field.first == name && field.second == value);
    if (!matched) return "form field " + name + " is not \"" + value + "\"";
  }
  return {};
}

// "routes" and each route's "path" are required and throw when absent; other keys fall back to a
// default or leave their rule unset.
std::vector<WebRoute> FakeWebService::RoutesFromJson(const nlohmann::json& scenario) {
  std::vector<WebRoute> routes;
  for (const auto& item : scenario.at("routes")) {
    WebRoute route;
    route.method = item.value("method", "POST");
    route.path = item.at("path").get<std::string>();
    if (item.contains("query")) route.query = item["query"].get<std::string>();
    if (item.contains("contentType")) route.contentType = item["contentType"].get<std::string>();
    if (item.contains("formFields")) route.formFields = item["formFields"].get<std::vector<std::string>>();
    if (item.contains("formValues"))
      for (const auto& [name, value] : item["formValues"].items()) route.formValues.emplace_back(name, value.get<std::string>());
    route.reply = ReplyKindFrom(item.value("reply", "json"));
    // A string body is sent exactly as written, which allows text that is not JSON; any other
    // value is sent as its JSON text.
    if (item.contains("body")) route.body = item["body"].is_string() ? item["body"].get<std::string>() : item["body"].dump();
    route.delay = std::chrono::milliseconds(item.value("delayMs", 0));
    if (item.contains("accept")) route.accept = item["accept"].get<std::string>();
    routes.push_back(std::move(route));
  }
  return routes;
}

FakeWebService::FakeWebService(std::vector<WebRoute> routes, const std::string& subjectAltName)
    : routes_(std::move(routes)) {
  auto [cert, key] = MakeCertificate(subjectAltName);
  folder_ = MakeFolder();
  caFile_ = folder_ / "ca.pem";
  WritePem(cert.get(), caFile_);
  server_ = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
  if (!server_->is_valid()) throw std::runtime_error("fake web service: TLS set-up failed");
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
  const std::string any = R"(/.*)";
  server_->Get(any, handler);
  server_->Post(any, handler);
  server_->Put(any, handler);
  server_->Delete(any, handler);
  // Binding happens before the thread starts, so the port is known and BaseUrl() is usable once
  // the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake web service: no port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the accept loop runs would be missed and the join would never return.
  while (!server_->is_running()) std::this_thread::yield();
}

FakeWebService::~FakeWebService() {
  {
    std::lock_guard lock(mutex_);
    // Must precede the join: a handler holding a None reply leaves its loop only when it sees this
    // flag, and the server's thread waits for its handlers. The lock is released first, since
    // those handlers need it to read the flag.
    stopping_ = true;
  }
  server_->stop();
  thread_.join();
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

// Can be called while the server runs. A request that already has its copy of the old route
// finishes under the old rules.
void FakeWebService::SetRoute(WebRoute route) {
  std::lock_guard lock(mutex_);
  for (WebRoute& existing : routes_)
    if (existing.method == route.method && existing.path == route.path) {
      existing = std::move(route);
      return;
    }
  routes_.push_back(std::move(route));
}

std::vector<LoggedRequest> FakeWebService::Requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<std::string> FakeWebService::Faults() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> faults;
  for (const LoggedRequest& request : log_)
    if (!request.fault.empty()) faults.push_back(request.method + " " + request.path + ": " + request.fault);
  return faults;
}

void FakeWebService::ClearLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

// Prefers an exact match, then falls back to the path alone, so a wrong method is reported as
// "method GET, wanted POST" and not as an unknown route. Returns a copy, which stays valid after
// the lock is released even if SetRoute replaces the original.
std::optional<WebRoute> FakeWebService::FindRoute(const std::string& method, const std::string& path) const {
  std::lock_guard lock(mutex_);
  for (const WebRoute& route : routes_)
    if (route.path == path && route.method == method) return route;
  for (const WebRoute& route : routes_)
    if (route.path == path) return route;
  return std::nullopt;
}

bool FakeWebService::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

// Runs on the server's own threads, possibly for several requests at once, so it takes the lock
// only in short steps and never while waiting.
void FakeWebService::Handle(const httplib::Request& request, httplib::Response& response) {
  LoggedRequest logged{request.method, request.path, {}, request.get_header_value("Content-Type"),
                       request.get_header_value("Authorization"), request.body, {}, {}};
  logged.accept = request.get_header_value("Accept");
  // The query is cut from the raw target, so rules compare it still encoded, exactly as the client
  // sent it.
  const std::size_t mark = request.target.find('?');
  if (mark != std::string::npos) logged.query = request.target.substr(mark + 1);
  const std::optional<WebRoute> route = FindRoute(request.method, request.path);
  logged.fault = route ? CheckAgainstRoute(*route, logged) : "no such route";
  {
    std::lock_guard lock(mutex_);
    // Logged before any reply or wait, so a client that has its answer can count on finding its
    // request in the log, and a held request is visible while it still hangs.
    log_.push_back(logged);
  }
  if (!logged.fault.empty()) {
    response.status = 400;
    response.set_content(logged.fault, "text/plain");
    return;
  }
  // Waits in 5 ms steps instead of one long sleep, so that shutdown is noticed quickly. Late falls
  // through to the switch once its delay is over and sends the route's body; None leaves only
  // through the 503.
  if (route->reply == ReplyKind::Late || route->reply == ReplyKind::None) {
    const auto until = std::chrono::steady_clock::now() + route->delay;
    while (!Stopping() && (route->reply == ReplyKind::None || std::chrono::steady_clock::now() < until))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (Stopping()) {
      response.status = 503;
      return;
    }
  }
  switch (route->reply) {
    case ReplyKind::Fail: response.set_content("FAIL", "text/plain"); break;
    case ReplyKind::BadJson: response.set_content("{\"success\": tru", "application/json"); break;
    case ReplyKind::ServerError:
      response.status = 500;
      response.set_content(route->body, "application/json");
      break;
    // The length is passed along because the bytes contain zeros, at which a plain C string would
    // end.
    case ReplyKind::Png: {
      // A 4x4 orange picture, for the routes that stand for pictures.
      static const std::string picture("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\x38\x51\xa1\xf1\x1f\x19\x33\x90\x2e\x00\x00\x18\xc7\x26\x71\x37\xc6\x1e\x5a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 75);
      response.set_content(picture, "image/png");
      break;
    }
    default: response.set_content(route->body, "application/json"); break;
  }
}

}  // namespace fakes
