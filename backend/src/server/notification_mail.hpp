#pragma once
// Mails the notifications users asked to receive by e-mail: one mail per notification for a user
// whose digest is off, else one digest of everything waiting per digest period (the rules live
// in the database: notification_mail_due, claim_notification_mail). The worker runs on a thread
// of its own, once a minute and whenever a new notification wakes it; it stops when destroyed.
// A mail that cannot be sent leaves its notifications waiting for the next run.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "auth/mailer.hpp"
#include "db/database.hpp"
#include "realtime/listener.hpp"

namespace reelmark::backend::server {

struct MailedNotification {
  std::string title;
  std::string body;
  std::string link;  // an in-app path, or empty
};

// The mail for one user: a single notification, or a digest of several. Links are built on the
// configured site and only for in-app paths.
[[nodiscard]] auth::MailMessage compose_notification_mail(const std::string& from, const std::string& to,
                                                          const std::string& site_url, bool digest,
                                                          const std::vector<MailedNotification>& items);

class NotificationMail {
 public:
  NotificationMail(db::Database& database, const auth::Mailer& mailer, std::string mail_from,
                   std::string site_url, const std::string& conninfo, std::chrono::seconds interval);
  ~NotificationMail();
  NotificationMail(const NotificationMail&) = delete;
  NotificationMail& operator=(const NotificationMail&) = delete;

  // Sends every mail that is due now.
  void send_due() const;

 private:
  void wake();

  db::Database& database_;
  const auth::Mailer& mailer_;
  std::string mail_from_;
  std::string site_url_;
  std::chrono::seconds interval_;
  std::mutex mutex_;
  std::condition_variable_any woken_;
  bool pending_ = false;
  std::jthread thread_;
  std::unique_ptr<realtime::Listener> listener_;  // last: stops calling wake() before the rest goes
};

}  // namespace reelmark::backend::server
