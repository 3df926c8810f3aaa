#include "services/client/sign_in_sheet.h"

#include "platform/text.h"
#include "services/client/server_link.h"

namespace morvane {
namespace {

std::string explanation(int code) {
    switch (code) {
    case 400:
        return formatted("账号需1至{0}个字，密码需{1}至{2}位", wire::longestName, wire::shortestPassword,
                         wire::longestPassword);
    case 401: return "账号或密码不正确";
    case 409: return "这个账号已被注册，请换一个";
    case 429: return "尝试次数过多，请稍后再试";
    case ServiceError::unreachable: return "无法连接服务器，请稍后再试";
    default: return "登录失败，请稍后再试";
    }
}

} // namespace

SignInSheet::SignInSheet(Scene& scene, ServerLink& link) : Component(scene, "SignIn"), link_(link) {}

void SignInSheet::expose(Exposer& ui) {
    ui.widget("sheet", sheet_);
    ui.widget("busy", busy_);
    ui.widget("minor", minor_);
    ui.widget("name", name_);
    ui.widget("password", password_);
    ui.widget("message", message_);
    ui.widget("waiting", waiting_);
    ui.handler("asGuest", [this] { submit(Way::guest); });
    ui.handler("signIn", [this] { submit(Way::signIn); });
    ui.handler("signUp", [this] { submit(Way::signUp); });
    ui.handler("toggleMinor", [this] { minor_.setVisible(!minor_.visible()); });
    ui.handler("cancel", [this] { cancel(); });
}

// A sheet that is back because the account file was damaged says so, the first time. One that cannot reach
// the service inside the game says why, since no try could succeed until that is mended.
Future<User> SignInSheet::open() {
    result_ = Future<User>();
    const std::string& notice = link_.account().notice();
    message_.set(std::exchange(toldOfAccount_, true) ? "" : notice.substr(0, notice.find('\n')));
    if (message_.text().empty()) message_.set(link_.embeddedTrouble());
    sheet_.show();
    return result_;
}

void SignInSheet::submit(Way way) {
    if (sheet_.visible() && !busy_.visible()) launch(attempt(way));
}

// Each try starts the service inside the game anew if it could not start before: the player may have freed
// the disk meanwhile.
Task<> SignInSheet::attempt(Way way) {
    busy_.show();
    message_.set("");
    link_.reviveEmbedded();
    waiting_.set("");
    try {
        result_.resolve(co_await link_.begin(signInBy(way)));
        close();
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const ServiceError*>(&error);
        // While the service inside the game is down, what keeps it down is the reason, a full disk that
        // failed the account file first too.
        const std::string down = link_.embeddedTrouble();
        message_.set(down.empty() ? explanation(refusal ? refusal->code() : 0) : down);
        log(formatted("The sign-in failed: {0}", error.what()));
    }
    waiting_.set("");
    busy_.hide();
}

// An account that was registered by a minor stays one, whatever the box says later.
Task<User> SignInSheet::signInBy(Way way) {
    const bool ticked = minor_.visible();
    const wire::Json answer = co_await ask(way);
    if (!sheet_.visible())
        throw ServiceError(ServiceError::signInCancelled, "The answer came after a cancel");
    User user{answer.at("userId")};
    link_.account().remember({user.objectId, answer.at("token"), ticked || answer.at("minor").get<bool>()},
                             way == Way::guest);
    if (way == Way::guest) link_.tellIfMadeAgain(answer);
    co_return user;
}

// While the service is too busy, the sheet says that it waits to try again.
Task<wire::Json> SignInSheet::ask(Way way) {
    ServerLink::Waiting waiting = [this](int seconds) {
        waiting_.set(formatted("服务器繁忙，{0}秒后自动重试…", seconds));
    };
    if (way == Way::guest)
        return link_.call("/api/accounts/guest", link_.guestArguments(), std::move(waiting));
    return link_.call(way == Way::signUp ? "/api/accounts/register" : "/api/accounts/sign-in",
                      {{"name", name_.text()}, {"password", password_.text()}, {"minor", minor_.visible()}},
                      std::move(waiting));
}

void SignInSheet::cancel() {
    if (!sheet_.visible()) return;
    result_.reject(
        std::make_exception_ptr(ServiceError(ServiceError::signInCancelled, "The player cancelled")));
    close();
}

void SignInSheet::close() {
    password_.set("");
    sheet_.hide();
}

} // namespace morvane
