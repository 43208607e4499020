import { describe, expect, it } from "vitest";

import { deliveryOf, digestOf, productEmailsOn, productEmailsPatch } from "../notificationChoices";

describe("notification choices", () => {
  it.each<[string, Record<string, unknown> | null, string]>([
    ["no row", null, "off"],
    ["a missing value", { notify_comments: null }, "off"],
    ["a stored channel", { notify_comments: "email_push" }, "email_push"],
    ["an unknown value", { notify_comments: "sms" }, "off"],
  ])("reads the channel of %s", (_case, row, expected) => {
    expect(deliveryOf(row, "notify_comments")).toBe(expected);
  });

  it.each<[Record<string, unknown> | null, string, boolean]>([
    [null, "hourly", true],
    [{ email_digest_frequency: "15min" }, "15min", true],
    [{ email_digest_frequency: "daily" }, "daily", true],
    [{ email_digest_frequency: "off" }, "off", false],
  ])("a digest stored as %j shows %s, product e-mails on: %s", (row, digest, on) => {
    expect(digestOf(row)).toBe(digest);
    expect(productEmailsOn(row)).toBe(on);
  });

  it("turns product e-mails off and on again to an hourly digest", () => {
    expect(productEmailsPatch(false)).toEqual({ email_digest_frequency: "off" });
    expect(productEmailsPatch(true)).toEqual({ email_digest_frequency: "hourly" });
  });
});
