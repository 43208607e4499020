import { describe, expect, it } from "vitest";

import type { NotificationSettings } from "@/features/settings/notifications/model/notificationChoices";
import { digestFrequencyFor, nativeNotificationArgs, settingColumnFor, shouldRaiseNative } from "../nativeNotificationRules";

const settings: Partial<NotificationSettings> = {
  notify_invites: "push",
  notify_comments: "off",
  notify_uploads: "email",
  notify_replies: "email_push",
  notify_project_updates: null,
};

describe("shouldRaiseNative", () => {
  it.each([
    ["an invite chosen as push", "invites", "Invite", false, true],
    ["a collaboration notification with comments off", "collaboration", "Comment", false, false],
    ["an upload chosen as e-mail only, inside the shell", "uploads", "Upload", false, true],
    ["a reply chosen as e-mail and push", "replies", "Reply", false, true],
    ["an update whose choice was never made", "updates", "Update", false, false],
    ["an unknown kind, read as a project update", "weather", "Rain", false, false],
    ["an invite while the window is in front", "invites", "Invite", true, false],
    ["a row without a title", "invites", "", false, false],
  ])("%s", (_label, category, title, inFront, raised) => {
    expect(shouldRaiseNative({ category, title }, settings, inFront)).toBe(raised);
  });

  it("raises nothing before the settings are known", () => {
    expect(shouldRaiseNative({ category: "invites", title: "Invite" }, null, false)).toBe(false);
  });
});

describe("the rest of the rules", () => {
  it("maps every kind to its setting, anything unknown to project updates", () => {
    expect(["invites", "collaboration", "uploads", "replies", "updates", "general", ""].map(settingColumnFor)).toEqual([
      "notify_invites",
      "notify_comments",
      "notify_uploads",
      "notify_replies",
      "notify_project_updates",
      "notify_project_updates",
      "notify_project_updates",
    ]);
  });

  it("leaves an empty body out and hands the link on for a click", () => {
    expect(nativeNotificationArgs({ id: "n1", title: "Call time", body: "", link: "/project/p1" })).toEqual({
      title: "Call time",
      data: { id: "n1", link: "/project/p1" },
    });
    expect(nativeNotificationArgs({ id: "n2", title: "T", body: "B", link: null }).body).toBe("B");
  });

  it("turns the digest switch into a frequency", () => {
    expect([digestFrequencyFor(true), digestFrequencyFor(false)]).toEqual(["hourly", "off"]);
  });
});
