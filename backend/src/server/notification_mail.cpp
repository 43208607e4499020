/*
 * Turns waiting notifications into mails and sends them from a worker thread. The thread runs
 * send_due, then sleeps until the interval passes, wake() is called or a stop is requested; the
 * listener's callbacks do the waking. send_due lists the users who are due in one transaction,
 * then gives each user a transaction that claims the notifications, composes the mails and sends
 * them, so a claim stands only when the sending succeeded. The threads share pending_, guarded by
 * mutex_.
 */
#include "server/notification_mail.hpp"

#include <string_view>

#include <spdlog/spdlog.h>

namespace reelmark::backend::server {
namespace {

constexpr std::string_view kWakeChannel = "notification_mail";

// A title may hold line breaks, but a subject is a single mail header line. Each CR or LF becomes
// one space, so a CR LF pair leaves two.
std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// Only paths inside the application become links; anything else is left out of the mail.
bool in_app_path(std::string_view link) {
  // The link is appended straight to the site address, so it must begin with exactly one slash; a
  // browser reads "//host" as another host. The size check keeps link[1] in range.
  if (link.size() < 2 || link[0] != '/' || link[1] == '/') return false;
  for (const char c : link) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
  }
  return link.starts_with("/project") || link.starts_with("/invite");
}

void append_item(std::string& text, const std::string& site_url, const MailedNotification& item) {
  text += item.title + "\n";
  if (!item.body.empty()) text += item.body + "\n";
  if (in_app_path(item.link)) text += site_url + item.link + "\n";
}

}  // namespace

auth::MailMessage compose_notification_mail(const std::string& from, const std::string& to,
                                            const std::string& site_url, bool digest,
                                            const std::vector<MailedNotification>& items) {
  std::string text;
  std::string subject;
  // Only a lone item outside a digest lends its title to the subject; a digest of one still gets
  // the counting subject.
  if (!digest && items.size() == 1) {
    subject = one_line(items.front().title);
    append_item(text, site_url, items.front());
  } else {
    subject = items.size() == 1 ? "1 new notification on Reelmark"
                                : std::to_string(items.size()) + " new notifications on Reelmark";
    text = "Here is what happened since your last update:\n";
    for (const auto& item : items) {
      text += "\n";
      append_item(text, site_url, item);
    }
  }
  text +=
      "\nYou receive this because of your notification settings on Reelmark (" + site_url + "/settings).\n";
  return {from, to, subject, text};
}

NotificationMail::NotificationMail(db::Database& database, const auth::Mailer& mailer, std::string mail_from,
                                   std::string site_url, const std::string& conninfo,
                                   std::chrono::seconds interval)
    : database_(database),
      mailer_(mailer),
      mail_from_(std::move(mail_from)),
      site_url_(std::move(site_url)),
      interval_(interval) {
  thread_ = std::jthread([this](std::stop_token stop) {
    while (!stop.stop_requested()) {
      send_due();
      std::unique_lock lock(mutex_);
      // The predicate is tested before sleeping, so a wake() that came during send_due starts the
      // next run at once. Several wakes in that time fold into one run.
      woken_.wait_for(lock, stop, interval_, [this] { return pending_; });
      pending_ = false;
    }
  });
  listener_ = std::make_unique<realtime::Listener>(
      conninfo, std::vector<std::string>{std::string(kWakeChannel)},
      [this](std::string_view, std::string_view) { wake(); }, [this] { wake(); }, "notification-mail");
}

NotificationMail::~NotificationMail() {
  // With the listener gone, nothing calls wake() any more. The stop request ends the wait, and
  // thread_ joins as it is destroyed, once a run in progress has finished and before the mutex and
  // condition it uses go.
  listener_.reset();
  thread_.request_stop();
}

void NotificationMail::wake() {
  {
    const std::lock_guard lock(mutex_);
    pending_ = true;
  }
  woken_.notify_one();
}

void NotificationMail::send_due() const {
  struct Due {
    std::string user_id;
    std::string address;
    bool digest;
  };
  std::vector<Due> due;
  auto listed = database_.as_owner([&](db::Connection& conn) {
    auto rows =
        conn.exec("select user_id, address, digest from public.notification_mail_due(pg_catalog.now())");
    if (!rows) return false;
    for (int i = 0; i < rows->rows(); ++i) {
      due.push_back(
          {std::string(rows->value(i, 0)), std::string(rows->value(i, 1)), rows->value(i, 2) == "t"});
    }
    return true;
  });
  if (!listed) {
    spdlog::warn("notification mail: cannot list the mail that is due: {}", listed.error().message);
    return;
  }
  for (const auto& user : due) {
    // Set only when the mailer reports an error, which tells that case from a database error in
    // the log below.
    std::string failed;
    auto sent = database_.as_owner([&](db::Connection& conn) {
      auto rows = conn.exec(
          "select title, body, coalesce(link, '') from public.claim_notification_mail($1::uuid, "
          "pg_catalog.now()) "
          "order by created_at",
          {user.user_id});
      if (!rows) return false;
      std::vector<MailedNotification> items;
      for (int i = 0; i < rows->rows(); ++i) {
        items.push_back(
            {std::string(rows->value(i, 0)), std::string(rows->value(i, 1)), std::string(rows->value(i, 2))});
      }
      // Nothing left to claim counts as success, with no mail sent.
      if (items.empty()) return true;
      // Without a digest each notification is a mail of its own; all are sent or none is claimed.
      std::vector<std::vector<MailedNotification>> mails;
      if (user.digest) {
        mails.push_back(std::move(items));
      } else {
        // Three items become three mails of one item each, so each carries its own title as
        // subject.
        for (auto& item : items) mails.push_back({std::move(item)});
      }
      for (const auto& mail : mails) {
        if (auto delivered = mailer_.send(
                compose_notification_mail(mail_from_, user.address, site_url_, user.digest, mail));
            !delivered) {
          failed = delivered.error();
          return false;
        }
      }
      return true;
    });
    if (!failed.empty()) {
      spdlog::warn("notification mail: the mail to user {} was not sent: {}", user.user_id, failed);
    } else if (!sent) {
      spdlog::warn("notification mail: cannot claim the notifications of user {}: {}", user.user_id,
                   sent.error().message);
    }
  }
}

}  // namespace reelmark::backend::server
