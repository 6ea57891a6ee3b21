/*
 * Builds the account, legal, responsible-play and mailing-list dialogs, the sign-in panel and the
 * social login prompt from UI objects in code. A dialog builder calls Begin for a root and a
 * centred panel, adds rows from top to bottom, and stores pointers to its controls in the
 * component on the root, which holds the behaviour. RegisterAccountDialogTemplates files the
 * dialog builders by name, so it has to run before a dialog is requested by name. The sign-in
 * panel, its menu entry and the prompt are added directly to the objects a caller passes.
 */
#include "scenes/account_dialog_templates.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/about_dialog.h"
#include "lobby/email_signup_manager.h"
#include "lobby/legal_text_dialog.h"
#include "lobby/responsible_play_dialog.h"
#include "lobby/terms_of_service_dialog.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "services/web/account_dialogs.h"
#include "services/web/login_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Width of a full row. Begin makes its panel 40 wider, which the padding of 20 on either side uses
// up: 660 - 20 - 20 = 620.
constexpr float kWidth = 620.0f;

// Each object's name starts with its dialog's, so a script can tell stacked dialogs apart.
struct Layout {
  // References to objects in the scene, so a Layout can be returned by value and dropped while the
  // objects live on.
  SceneObject& root;
  SceneObject& panel;
  std::string prefix;
};

// Starts a dialog: root fills the parent and takes the dialog component, and panel sits in its
// middle and holds the rows. The height is fixed and does not follow the content, so a builder
// that gains a row may need a larger one. The first terms dialog, for example, has rows of 60 + 80
// + 120 + 72 + 72 = 404 in a height of 560, and gaps and padding come on top.
Layout Begin(SceneObject& parent, const std::string& name, float height) {
  SceneObject& root = engine::AddUiChild(parent, name);
  engine::Stretch(root);
  SceneObject& panel = engine::AddUiChild(root, name + "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  // With both anchors on the same point, the size delta is the panel's actual size, whatever the
  // size of the parent.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({kWidth + 40.0f, height});
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  Column(panel, 10.0f, engine::TextAnchor::UpperCenter).padding = {20, 20, 24, 24};
  return {root, panel, name};
}

// Adds a text row of full width. The column lays the row out by its preferred size, so height has
// to cover the lines the text can wrap to.
engine::Text& Line(Layout& layout, const std::string& name, const std::string& text, int size, float height) {
  SceneObject& line = engine::AddUiChild(layout.panel, layout.prefix + name);
  engine::AddPreferredSize(line, kWidth, height);
  return AddText(line, text, size);
}

// Adds a button row 72 high. The size is given both to the button and as the preferred size for
// the column, and the two have to agree. The result refers to a component in the scene, so
// builders can keep its address in their dialog.
engine::Button& Button(Layout& layout, const std::string& name, const std::string& text, float width = 300.0f) {
  engine::Button& button = AddTextButton(layout.panel, layout.prefix + name, text, {width, 72});
  engine::AddPreferredSize(button.Object(), width, 72.0f);
  return button;
}

// Builds a row whose whole 620 by 70 area is the toggle. The faint row image gives presses
// something to land on, and the box, tick and label are drawn over it.
engine::Toggle& Checkbox(Layout& layout, const std::string& name, const std::string& text) {
  SceneObject& row = engine::AddUiChild(layout.panel, layout.prefix + name);
  engine::AddPreferredSize(row, kWidth, 70.0f);
  row.AddComponent<engine::Image>().color = {1, 1, 1, 0.1f};
  auto& toggle = row.AddComponent<engine::Toggle>();
  SceneObject& box = engine::AddUiChild(row, layout.prefix + name + "Box");
  engine::RectTransform& boxRect = engine::UiRect(box);
  // Anchored and pivoted at the left middle, 10 in from the edge: the box covers 10 to 54 and the
  // label starts at 66, which leaves a gap of 12.
  boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  boxRect.SetPivot({0, 0.5f});
  boxRect.SetSizeDelta({44, 44});
  boxRect.SetAnchoredPosition({10, 0});
  box.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
  // Box and tick both stay out of pointer hits, so a press on them reaches the row that carries
  // the toggle.
  box.GetComponent<engine::Image>()->raycastTarget = false;
  SceneObject& tick = engine::AddUiChild(box, layout.prefix + name + "Tick");
  engine::Stretch(tick);
  auto& tickImage = tick.AddComponent<engine::Image>();
  tickImage.color = {0.1f, 0.6f, 0.2f, 1};
  tickImage.raycastTarget = false;
  // The toggle needs to know the tick image to show its on and off state with it.
  toggle.SetCheckmark(&tickImage);
  SceneObject& label = engine::AddUiChild(row, layout.prefix + name + "Label");
  engine::RectTransform& labelRect = engine::UiRect(label);
  // Stretched over the row, so the left offset alone is enough to keep the text clear of the box.
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.SetOffsetMin({66, 0});
  AddText(label, text, 18, engine::TextAnchor::MiddleLeft);
  return toggle;
}

// The support id and version lines every about-style dialog shows.
template <typename T>
T& AboutLines(Layout& layout) {
  // T needs supportID and version labels. Both lines start empty but keep their height of 30, so
  // the rows below do not move once they are filled.
  auto& dialog = layout.root.AddComponent<T>();
  dialog.supportID = &Line(layout, "SupportId", "", 20, 30);
  dialog.version = &Line(layout, "Version", "", 20, 30);
  return dialog;
}

// The title and body are fixed, so their labels are not stored. The component gets subTitle and
// can reword it.
SceneObject& BuildTermsOfServiceDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "TermsOfServiceDialog", 560);
  auto& dialog = layout.root.AddComponent<TermsOfServiceDialog>();
  Line(layout, "Title", "TERMS OF SERVICE", 32, 60);
  dialog.subTitle = &Line(layout, "SubTitle", "Please review our Terms of Service and Privacy Policy.", 22, 80);
  Line(layout, "Body", "By playing you agree to the Terms of Service and the Privacy Policy.", 20, 120);
  dialog.acceptBtn = &Button(layout, "AcceptButton", "ACCEPT");
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The longer variant, with a button for each legal text and a spinner. Its rows alone take 60 + 80
// + 90 + 3 * 72 + 48 + 2 * 72 = 638, hence the height of 900.
SceneObject& BuildAlternativeTermsOfServiceDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "AlternativeTermsOfServiceDialog", 900);
  auto& dialog = layout.root.AddComponent<AlternativeTermsOfServiceDialog>();
  Line(layout, "Title", "TERMS OF SERVICE", 32, 60);
  dialog.subTitle = &Line(layout, "SubTitle", "Please review our Terms of Service and Privacy Policy.", 22, 80);
  Line(layout, "Body", "Touch accept to agree to the Terms of Service and the Privacy Policy.", 20, 90);
  dialog.termsOfServiceButton = &Button(layout, "TermsLink", "TERMS OF SERVICE", 400);
  dialog.privacyPolicyButton = &Button(layout, "PrivacyLink", "PRIVACY POLICY", 400);
  dialog.responsiblePlayButton = &Button(layout, "ResponsiblePlayLink", "RESPONSIBLE PLAY", 400);
  SceneObject& spinner = engine::AddUiChild(layout.panel, layout.prefix + "LoadingSpinner");
  engine::AddPreferredSize(spinner, 48, 48);
  spinner.AddComponent<engine::Image>().sprite = UiSprite("widgets/spinner");
  // Starts hidden. The component gets the object and not the image, since showing the spinner
  // means activating it.
  spinner.SetActive(false);
  dialog.loadingSpinner = &spinner;
  dialog.acceptBtn = &Button(layout, "AcceptButton", "ACCEPT");
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// Header starts from the component's own HeadTemplate and Blurb starts empty, so the final wording
// is left to the component.
SceneObject& BuildSignUpTermsDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "SignUpTermsDialog", 560);
  auto& dialog = layout.root.AddComponent<SignUpTermsDialog>();
  dialog.Header = &Line(layout, "Header", SignUpTermsDialog::HeadTemplate, 32, 60);
  dialog.Blurb = &Line(layout, "Blurb", "", 20, 140);
  dialog.TermsLink = &Button(layout, "TermsLink", "TERMS OF SERVICE", 400);
  dialog.ConfirmButton = &Button(layout, "ConfirmButton", "CONFIRM");
  dialog.CloseButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// Call this between the support lines and the close button, because the order of these calls is
// the order on screen.
void LegalLinks(Layout& layout, AboutDialog& dialog) {
  dialog.privacyPolicy = &Button(layout, "PrivacyLink", "PRIVACY POLICY", 400);
  dialog.termsOfService = &Button(layout, "TermsLink", "TERMS OF SERVICE", 400);
  dialog.ccpa = &Button(layout, "PersonalDataLink", "PERSONAL DATA REQUEST", 400);
  dialog.doNotSellMyInformation = &Button(layout, "DoNotSellLink", "DO NOT SELL MY INFORMATION", 400);
  dialog.responsiblePlay = &Button(layout, "ResponsiblePlayLink", "RESPONSIBLE PLAY", 400);
}

// AboutLines creates the component as well as the two lines, so it has to run before LegalLinks
// can store buttons in it. The title is added earlier still to stay on top.
SceneObject& BuildAboutDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "AboutDialog", 860);
  Line(layout, "Title", "ABOUT", 32, 60);
  auto& dialog = AboutLines<AboutDialog>(layout);
  LegalLinks(layout, dialog);
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The description asks for the Support ID, so the AboutLines rows are placed directly beneath it.
SceneObject& BuildBannedPlayerDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "BannedPlayerDialog", 520);
  Line(layout, "Title", "ACCOUNT SUSPENDED", 32, 60);
  Line(layout, "Description", "This account has been suspended. Please contact support and give your Support ID.",
       22, 110);
  auto& dialog = AboutLines<BannedPlayerDialog>(layout);
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // Built only with the developer tools switched on, so code that uses clearSuspensionButton has
  // to allow for its absence. The height of 520 serves both cases: the rows take 302 without this
  // button and 374 with it, before gaps and padding.
  dialog.clearSuspensionButton = &Button(layout, "ClearButton", "CLEAR SUSPENSION");
#endif
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The component gets the description label as well as the button, so the sentence built here is a
// starting text that it can replace.
SceneObject& BuildForcedUpgradeDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "ForcedUpgradeDialog", 400);
  auto& dialog = layout.root.AddComponent<ForcedUpgradeDialog>();
  Line(layout, "Title", "UPDATE REQUIRED", 32, 60);
  dialog.description = &Line(
      layout, "Description", "A new version of <app name> is out. Please update <app name> to keep playing.", 22, 110);
  // No way past it but the store.
  dialog.updateButton = &Button(layout, "UpdateButton", "UPDATE");
  return layout.root;
}

constexpr const char* kResponsiblePlayText =
    "Play for fun, set yourself limits and take breaks. Coins have no cash value. If playing stops being fun, you "
    "can suspend your account on this device.";

// Builds the same rows for two component types that differ in the caption of the info button. T
// needs the AboutLines labels plus responsiblePlayInfoBtn, selfSuspendBtn and closeButton. The
// name passed in becomes the root's name and the prefix of its rows.
template <typename T>
SceneObject& BuildResponsiblePlayDialog(SceneObject& parent, const std::string& name, const std::string& infoText) {
  Layout layout = Begin(parent, name, 640);
  Line(layout, "Title", "RESPONSIBLE PLAY", 32, 60);
  Line(layout, "Text", kResponsiblePlayText, 20, 150);
  auto& dialog = AboutLines<T>(layout);
  dialog.responsiblePlayInfoBtn = &Button(layout, "InfoButton", infoText, 400);
  dialog.selfSuspendBtn = &Button(layout, "SelfSuspendButton", "SUSPEND MY ACCOUNT", 400);
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The button stored as confirmSuspendBtn is called ContinueButton in the scene, so a script has to
// look for SelfBanRequestDialogContinueButton.
SceneObject& BuildSelfBanRequestDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "SelfBanRequestDialog", 600);
  Line(layout, "Title", "SUSPEND MY ACCOUNT", 32, 60);
  Line(layout, "Text",
       "Suspending your account stops play on this device. Support will also be asked, by an e-mail you send, to "
       "suspend your account.",
       20, 150);
  auto& dialog = AboutLines<SelfBanRequestDialog>(layout);
  dialog.confirmSuspendBtn = &Button(layout, "ContinueButton", "CONTINUE");
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// Collects a typed word and two ticks. The builder checks nothing itself; it hands the three
// controls, the error row and the buttons to the component.
SceneObject& BuildConfirmSuspendDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "ConfirmSuspendDialog", 760);
  auto& dialog = layout.root.AddComponent<ConfirmSuspendDialog>();
  Line(layout, "Title", "CONFIRM SUSPENSION", 32, 60);
  // Made from ConfirmationWord, as is the error text further down, so both follow the constant if
  // it changes.
  Line(layout, "Text", std::string("Type ") + ConfirmSuspendDialog::ConfirmationWord + " and tick both boxes.", 22, 60);
  // Put together by hand: Field is defined further down, is 480 wide and adds a placeholder, while
  // this box is 400 wide and has none.
  SceneObject& field = engine::AddUiChild(layout.panel, layout.prefix + "Input");
  engine::AddPreferredSize(field, 400, 64);
  field.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
  auto& input = field.AddComponent<engine::InputField>();
  engine::Text& typed = AddLabel(field, layout.prefix + "InputText", "", 24);
  // Black, to be readable on the nearly opaque white of the box.
  typed.color = {0, 0, 0, 1};
  input.SetTextComponent(&typed);
  dialog.input = &input;
  dialog.firstCheckbox = &Checkbox(layout, "FirstCheckbox", "I want to stop playing on this device.");
  dialog.secondCheckbox = &Checkbox(layout, "SecondCheckbox", "I understand that only support can lift the suspension.");
  SceneObject& error = engine::AddUiChild(layout.panel, layout.prefix + "Error");
  engine::AddPreferredSize(error, kWidth, 50);
  AddText(error, std::string("Type ") + ConfirmSuspendDialog::ConfirmationWord + " and tick both boxes to go on.", 20)
      .color = {1, 0.4f, 0.4f, 1};
  // The component is given the row's object and not its text, so it can switch the message as a
  // whole.
  dialog.errorValidation = &error;
  dialog.suspendButton = &Button(layout, "SuspendButton", "SUSPEND");
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// T needs a display label and a closeButton. The text passed in is the starting content, which the
// component can replace through display. The rows take 60 + 360 + 72 = 492 of the height of 600.
template <typename T>
SceneObject& BuildLegalTextDialog(SceneObject& parent, const std::string& name, const std::string& title,
                                  const std::string& text) {
  Layout layout = Begin(parent, name, 600);
  auto& dialog = layout.root.AddComponent<T>();
  Line(layout, "Title", title, 32, 60);
  dialog.display = &Line(layout, "Display", text, 20, 360);
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}


// Adds an entry box 480 by 64 with two labels inside it, one for the typed text and one for the
// hint. The input component has to be told which is which, and type tells it what kind of content
// to expect, such as a password.
engine::InputField& Field(Layout& layout, const std::string& name, const std::string& placeholder,
                          engine::InputField::ContentType type) {
  SceneObject& field = engine::AddUiChild(layout.panel, layout.prefix + name);
  engine::AddPreferredSize(field, 480, 64);
  field.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
  auto& input = field.AddComponent<engine::InputField>();
  input.contentType = type;
  engine::Text& typed = AddLabel(field, layout.prefix + name + "Text", "", 24);
  typed.color = {0, 0, 0, 1};
  input.SetTextComponent(&typed);
  engine::Text& hint = AddLabel(field, layout.prefix + name + "Placeholder", placeholder, 22);
  // The same black at 45 percent opacity, so the hint is not mistaken for typed text.
  hint.color = {0, 0, 0, 0.45f};
  input.SetPlaceholder(&hint);
  return input;
}

// Adds a message row that starts empty but keeps its height of 50, so the buttons under it stay in
// place when a message appears.
engine::Text& Status(Layout& layout) {
  engine::Text& status = Line(layout, "Status", "", 22, 50);
  status.color = {1, 0.85f, 0.4f, 1};
  return status;
}

// The status row is added between the fields and the buttons so that a message shows up right
// under the input it is about. No press is wired up here; the component receives the four buttons
// and has to do that.
SceneObject& BuildLoginDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "LoginDialog", 760);
  auto& dialog = layout.root.AddComponent<LoginDialog>();
  Line(layout, "Title", "SIGN IN", 32, 60);
  Line(layout, "Text", "Sign in with your account's e-mail and password.", 20, 40);
  dialog.emailField = &Field(layout, "Email", "E-mail", engine::InputField::ContentType::EmailAddress);
  dialog.passwordField = &Field(layout, "Password", "Password", engine::InputField::ContentType::Password);
  dialog.statusLabel = &Status(layout);
  dialog.signInBtn = &Button(layout, "SignInButton", "SIGN IN");
  dialog.forgotPasswordBtn = &Button(layout, "ForgotPasswordButton", "FORGOT PASSWORD?", 400);
  dialog.registerBtn = &Button(layout, "RegisterButton", "CREATE AN ACCOUNT", 400);
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// Like the login dialog, but with a second password field. The two are stored separately, so the
// component can compare what was typed in each.
SceneObject& BuildRegisterDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "RegisterDialog", 820);
  auto& dialog = layout.root.AddComponent<RegisterDialog>();
  Line(layout, "Title", "CREATE AN ACCOUNT", 32, 60);
  Line(layout, "Text", "Passwords must be no more than 20 characters.", 20, 40);
  dialog.emailField = &Field(layout, "Email", "E-mail", engine::InputField::ContentType::EmailAddress);
  dialog.passwordField = &Field(layout, "Password", "Password", engine::InputField::ContentType::Password);
  dialog.confirmPasswordField =
      &Field(layout, "ConfirmPassword", "Password again", engine::InputField::ContentType::Password);
  dialog.statusLabel = &Status(layout);
  dialog.registerBtn = &Button(layout, "RegisterButton", "SIGN UP");
  dialog.loginBtn = &Button(layout, "LoginButton", "I HAVE AN ACCOUNT", 400);
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The mailing-list invitation; the manager fills the advertised reward into the description.
SceneObject& BuildEmailSignupDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "EmailSignupDialog", 640);
  auto& dialog = layout.root.AddComponent<EmailSignupDialog>();
  Line(layout, "Title", "JOIN OUR MAILING LIST", 32, 60);
  dialog.description =
      &Line(layout, "Description", "Leave your e-mail for Video Poker news and get {COIN_VALUE} FREE COINS!", 22, 90);
  dialog.emailInput = &Field(layout, "Email", "E-mail", engine::InputField::ContentType::EmailAddress);
  engine::Text& validation = Line(layout, "Validation", "Please enter a valid e-mail address.", 20, 40);
  validation.color = {1, 0.5f, 0.4f, 1};
  // emailValidationMessage is an object and not a label, so the object carrying the text is
  // passed.
  dialog.emailValidationMessage = &validation.Object();
  dialog.submitBtn = &Button(layout, "Submit", "SUBMIT");
  // NO THANKS is just the caption; the button is stored as closeButton, like CLOSE in the other
  // dialogs.
  dialog.closeButton = &Button(layout, "CloseButton", "NO THANKS");
  return layout.root;
}

// No plain close: the player leaves only by taking the account or cancelling the sign-in.
SceneObject& BuildAccountMergeDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "AccountMergeDialog", 820);
  auto& dialog = layout.root.AddComponent<AccountMergeDialog>();
  Line(layout, "Title", "ACCOUNT FOUND", 32, 60);
  Line(layout, "Text", "This device holds another account's progress. Sign in with the account's stats, or cancel.",
       20, 70);
  // Both stats labels start empty and have the same size, with room for several lines each, so the
  // two sets of progress can be compared one above the other.
  dialog.deviceStatsLabel = &Line(layout, "DeviceStats", "", 24, 170);
  dialog.accountStatsLabel = &Line(layout, "AccountStats", "", 24, 170);
  dialog.accountStatsBtn = &Button(layout, "AccountStatsButton", "USE ACCOUNT STATS", 400);
  dialog.cancelSignInBtn = &Button(layout, "CancelButton", "CANCEL SIGN IN", 400);
  return layout.root;
}

// Has no closeButton: the player either confirms or takes RETURN.
SceneObject& BuildAccountMergeConfirmationDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "AccountMergeConfirmationDialog", 440);
  auto& dialog = layout.root.AddComponent<AccountMergeConfirmationDialog>();
  Line(layout, "Title", "ARE YOU SURE?", 32, 60);
  Line(layout, "Text", "The account's stats replace this device's.", 22, 80);
  dialog.confirmBtn = &Button(layout, "ConfirmButton", "CONFIRM");
  dialog.returnBtn = &Button(layout, "ReturnButton", "RETURN");
  return layout.root;
}

// The text speaks of a request that is confirmed by e-mail, not of immediate deletion, so the
// wording and what Accept does have to be changed together.
SceneObject& BuildDeleteAccountDialog(SceneObject& parent) {
  Layout layout = Begin(parent, "DeleteAccountDialog", 480);
  auto& dialog = layout.root.AddComponent<DeleteAccountDialog>();
  Line(layout, "Title", "DELETE ACCOUNT", 32, 60);
  Line(layout, "Text", "Ask for your account to be deleted? You will receive an email within 30 days to confirm.", 22,
       110);
  dialog.Accept = &Button(layout, "AcceptButton", "DELETE");
  dialog.closeButton = &Button(layout, "CloseButton", "CLOSE");
  return layout.root;
}

// The sign-in panel's counterpart of Button. It takes a bare object because that panel has no
// Layout, and it uses the name as given, without a prefix.
engine::Button& PanelButton(SceneObject& panel, const std::string& name, const std::string& text) {
  engine::Button& button = AddTextButton(panel, name, text, {460, 72});
  engine::AddPreferredSize(button.Object(), 460, 72);
  return button;
}

// Adds a text line and puts T on the same object, so that T governs this one line. T is handed no
// pointers and has to work from the object it sits on.
template <typename T>
T& PanelLine(SceneObject& panel, const std::string& name, const std::string& text) {
  SceneObject& line = engine::AddUiChild(panel, name);
  engine::AddPreferredSize(line, 560, 44);
  AddText(line, text, 22);
  return line.AddComponent<T>();
}

// The same component serves each sign-in button, and provider tells it which sign-in is meant. The
// plain SIGN IN button passes None.
void AddLoginButton(SceneObject& panel, const std::string& name, const std::string& text,
                    FederatedUserSystem::SocialLoginProvider provider) {
  PanelButton(panel, name, text).Object().AddComponent<LoginButton>().provider = provider;
}

}  // namespace

// Creates the rows for signed-in players and for guests side by side, with a component on each
// text line to govern it. The panel is returned hidden; pass it to AddSignInEntry to get a menu
// button that opens it.
SceneObject& AddSignInPanel(SceneObject& canvas) {
  using Provider = FederatedUserSystem::SocialLoginProvider;
  SceneObject& panel = engine::AddUiChild(canvas, "SignInPanel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // This panel is kWidth itself and not 40 wider as in Begin. That leaves 620 - 40 = 580 inside
  // the padding, enough for the lines of 560 and the buttons of 460.
  rect.SetSizeDelta({kWidth, 860});
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  Column(panel, 10.0f, engine::TextAnchor::UpperCenter).padding = {20, 20, 24, 24};
  PanelLine<ShowIfLoggedIn>(panel, "SignedInText", "YOU ARE SIGNED IN");
  PanelLine<HideIfLoggedIn>(panel, "GuestText", "YOU ARE PLAYING AS A GUEST");
  PanelLine<LoginToLinkText>(panel, "LinkFacebookText", "");
  AddLoginButton(panel, "SignInButton", "SIGN IN", Provider::None);
  AddLoginButton(panel, "GoogleSignInButton", "SIGN IN WITH GOOGLE", Provider::Google);
  AddLoginButton(panel, "FacebookSignInButton", "SIGN IN WITH FACEBOOK", Provider::Facebook);
  AddLoginButton(panel, "AppleSignInButton", "SIGN IN WITH APPLE", Provider::Apple);
  engine::Button& logout = PanelButton(panel, "SignOutButton", "SIGN OUT");
  // Unlike LoginButton, this component and the deletion one below are given their button through
  // btn, so a copied row needs that assignment too.
  logout.Object().AddComponent<LogoutButton>().btn = &logout;
  engine::Button& deletion = PanelButton(panel, "DeleteAccountButton", "DELETE ACCOUNT");
  deletion.Object().AddComponent<AccountDeletionRequestButton>().btn = &deletion;
  // The lambda refers to the panel object itself and not to a local variable, so it stays valid
  // after this function returns. The button is a child of the panel and does not outlive it.
  PanelButton(panel, "SignInPanelClose", "CLOSE").Object().AddComponent<ButtonBinding>().onClick = [&panel] {
    panel.SetActive(false);
  };
  panel.SetActive(false);
  return panel;
}

// Adds the menu entry that opens the sign-in panel. The handler keeps references to both objects.
// dropDown is the entry's own parent, but panel is separate and has to exist for as long as the
// entry can be clicked.
void AddSignInEntry(SceneObject& dropDown, SceneObject& panel) {
  engine::Button& entry = AddTextButton(dropDown, "SignInEntry", "ACCOUNT", {340, 64});
  entry.Object().AddComponent<ButtonBinding>().onClick = [&dropDown, &panel] {
    // The menu is closed as well, so it does not stay open together with the panel.
    dropDown.SetActive(false);
    panel.SetActive(true);
  };
}

// Adds the prompt in three layers: host carries the component, shade darkens the screen, and the
// panel with the rows sits on shade. Hiding is done on shade, so the component's own object stays
// active and can bring the prompt up.
SceneObject& AddSocialLoginPrompt(SceneObject& canvas) {
  SceneObject& host = engine::AddUiChild(canvas, "SocialLoginPrompt");
  engine::Stretch(host);
  auto& prompt = host.AddComponent<SocialLoginLoadingScreen>();
  SceneObject& shade = engine::AddUiChild(host, "SocialLoginPromptCanvas");
  engine::Stretch(shade);
  shade.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
  prompt.loginCanvas = &shade;
  // Filled in by hand because Begin would put the panel directly on a root of its own. With a
  // Layout in place, Line and Button work here as they do in the dialogs.
  Layout layout{shade, engine::AddUiChild(shade, "SocialLoginPromptPanel"), "SocialLoginPrompt"};
  // These panel settings repeat those in Begin, so a change to the dialogs' frame has to be made
  // here too, and likewise in AddSignInPanel.
  engine::RectTransform& rect = engine::UiRect(layout.panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({kWidth + 40.0f, 620});
  layout.panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  Column(layout.panel, 10.0f, engine::TextAnchor::UpperCenter).padding = {20, 20, 24, 24};
  Line(layout, "Title", "SIGN IN", 32, 60);
  // Starts empty; the component gets the label so that it can supply the text.
  prompt.upsellText = &Line(layout, "Upsell", "", 26, 60);
  Line(layout, "Text", "Sign in to keep your coins and play on every device.", 20, 60);
  // The Facebook sign-in itself is the LoginButton's; the prompt's own handler only clicks.
  engine::Button& facebook = Button(layout, "FacebookButton", "SIGN IN WITH FACEBOOK", 460);
  facebook.Object().AddComponent<LoginButton>().provider = FederatedUserSystem::SocialLoginProvider::Facebook;
  facebook.Object().AddComponent<ButtonBinding>().onClick = [&prompt] { prompt.OnFacebookLogin(); };
  // The handlers hold a reference to the component on host, which is an ancestor of these buttons
  // and so lasts as long as they do.
  Button(layout, "AccountButton", "SIGN UP WITH E-MAIL", 460).Object().AddComponent<ButtonBinding>().onClick =
      [&prompt] { prompt.OnCardavelComLogin(); };
  Button(layout, "GuestButton", "PLAY AS A GUEST", 460).Object().AddComponent<ButtonBinding>().onClick = [&prompt] {
    prompt.OnGuestLogin();
  };
  // Hidden until the prompt's start decides.
  shade.SetActive(false);
  return host;
}

namespace {
}  // namespace

// Files the dialog builders under the names they also give their roots, so a dialog appears in the
// scene under the name it was requested by. Keep the two equal when renaming one. Builders that
// take just a parent are passed as they are; the templates need more arguments, which the lambdas
// supply.
void RegisterAccountDialogTemplates() {
  engine::Prefab::Register("TermsOfServiceDialog", BuildTermsOfServiceDialog);
  engine::Prefab::Register("AlternativeTermsOfServiceDialog", BuildAlternativeTermsOfServiceDialog);
  engine::Prefab::Register("SignUpTermsDialog", BuildSignUpTermsDialog);
  engine::Prefab::Register("AboutDialog", BuildAboutDialog);
  engine::Prefab::Register("BannedPlayerDialog", BuildBannedPlayerDialog);
  engine::Prefab::Register("ForcedUpgradeDialog", BuildForcedUpgradeDialog);
  // The return type is written out because a lambda would otherwise deduce a plain SceneObject and
  // return by value, not the object in the scene.
  engine::Prefab::Register("ResponsiblePlayDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildResponsiblePlayDialog<ResponsiblePlayDialog>(parent, "ResponsiblePlayDialog", "LEARN MORE");
  });
  engine::Prefab::Register("ResponsiblePlayInfoDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildResponsiblePlayDialog<ResponsiblePlayInfoDialog>(parent, "ResponsiblePlayInfoDialog",
                                                                 "RESPONSIBLE PLAY");
  });
  engine::Prefab::Register("SelfBanRequestDialog", BuildSelfBanRequestDialog);
  engine::Prefab::Register("ConfirmSuspendDialog", BuildConfirmSuspendDialog);
  // The terms, privacy and personal-data dialogs share one builder and differ in component type,
  // name, title and text.
  engine::Prefab::Register("TermsAndConditionsDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildLegalTextDialog<TermsAndConditionsDialog>(parent, "TermsAndConditionsDialog", "TERMS OF SERVICE",
                                                          "The terms of service of this app.");
  });
  engine::Prefab::Register("PrivacyPolicyDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildLegalTextDialog<PrivacyPolicyDialog>(parent, "PrivacyPolicyDialog", "PRIVACY POLICY",
                                                     "The privacy policy of this app.");
  });
  engine::Prefab::Register("LoginDialog", BuildLoginDialog);
  engine::Prefab::Register("RegisterDialog", BuildRegisterDialog);
  engine::Prefab::Register("AccountMergeDialog", BuildAccountMergeDialog);
  engine::Prefab::Register("AccountMergeConfirmationDialog", BuildAccountMergeConfirmationDialog);
  engine::Prefab::Register("DeleteAccountDialog", BuildDeleteAccountDialog);
  engine::Prefab::Register("EmailSignupDialog", BuildEmailSignupDialog);
  engine::Prefab::Register("CCPADialog", [](SceneObject& parent) -> SceneObject& {
    return BuildLegalTextDialog<CCPADialog>(parent, "CCPADialog", "PERSONAL DATA", "Your personal data rights.");
  });
}

}  // namespace scenes
