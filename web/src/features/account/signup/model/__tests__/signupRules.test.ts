import { describe, expect, it } from "vitest";

import { isAlreadyRegisteredError, isOtpExpiredError } from "../authErrors";
import { pastedCode, typedDigit } from "../codeDigits";
import { isEmailAccepted, newPasswordReady, PASSWORD_RULES } from "../passwordRules";
import { formatCountdown } from "../../components/resendCountdown";

function metLabels(password: string): string[] {
  return PASSWORD_RULES.filter((rule) => rule.test(password)).map((rule) => rule.label);
}

describe("password rules", () => {
  it.each<[string, string[], boolean]>([
    ["", [], false],
    ["abcdefg1", ["At least 8 characters", "Contains a number"], false],
    ["Abcdefg1", ["At least 8 characters", "Upper & lowercase", "Contains a number"], true],
    ["Abcdef1!", ["At least 8 characters", "Upper & lowercase", "Contains a number", "One symbol (!@#$)"], true],
    ["Abc1!", ["Upper & lowercase", "Contains a number", "One symbol (!@#$)"], false],
    ["ABCDEFGH1", ["At least 8 characters", "Contains a number"], false],
    ["Abcdefgh", ["At least 8 characters", "Upper & lowercase"], false],
  ])("%j meets %j (can be sent: %s)", (password, met, sendable) => {
    expect(metLabels(password)).toEqual(met);
    expect(newPasswordReady(password, password)).toBe(sendable);
  });

  it("keeps the display order and blocks on all but the symbol rule", () => {
    expect(PASSWORD_RULES.map((rule) => [rule.label, rule.required])).toEqual([
      ["At least 8 characters", true],
      ["Upper & lowercase", true],
      ["Contains a number", true],
      ["One symbol (!@#$)", false],
    ]);
  });

  it("needs the repeat to match", () => {
    expect(newPasswordReady("Abcdefg1", "Abcdefg2")).toBe(false);
    expect(newPasswordReady("Abcdefg1", "")).toBe(false);
  });
});

describe("e-mail addresses", () => {
  it.each<[string, boolean]>([
    ["a@b.c", true],
    ["film.maker+1@studio.example", true],
    ["ada@localhost", false],
    ["ada @b.c", false],
    ["@b.c", false],
    ["ada@b.", false],
    ["", false],
  ])("%j accepted: %s", (email, accepted) => {
    expect(isEmailAccepted(email)).toBe(accepted);
  });
});

describe("backend answers", () => {
  it.each<[{ message?: string; code?: string; status?: number }, boolean, boolean]>([
    [{ message: "User already registered", status: 422 }, true, false],
    [{ message: "Email already confirmed" }, true, false],
    [{ message: "A user with this email address has already been registered" }, true, false],
    [{ message: "Token has expired or is invalid", code: "otp_expired", status: 403 }, false, true],
    [{ message: "Token has expired or is invalid", status: 403 }, false, true],
    [{ message: "Token has expired or is invalid", status: 400 }, false, false],
    [{ message: "Signup requires a valid password", status: 422 }, false, false],
  ])("%j: already registered %s, code refused %s", (error, registered, expired) => {
    expect(isAlreadyRegisteredError(error)).toBe(registered);
    expect(isOtpExpiredError(error)).toBe(expired);
  });
});

describe("code input rules", () => {
  it.each<[string, string[], number]>([
    ["123-45 6", ["1", "2", "3", "4", "5", "6"], 5],
    ["123", ["1", "2", "3", "", "", ""], 3],
    ["12345678", ["1", "2", "3", "4", "5", "6"], 5],
    ["no digits", ["", "", "", "", "", ""], 0],
  ])("a paste of %j fills %j and focuses box %i", (text, digits, focus) => {
    expect(pastedCode(text)).toEqual({ digits, focus });
  });

  it.each<[string, string, string]>([
    ["7", "", "7"],
    ["37", "", "7"],
    ["a", "", ""],
    ["4x", "", "4"],
    ["15", "1", "5"],
    ["51", "1", "5"],
    ["11", "1", "1"],
    ["x1", "1", ""],
  ])("typing to make %j over %j keeps %j", (text, held, kept) => {
    expect(typedDigit(text, held)).toBe(kept);
  });
});

describe("resend countdown text", () => {
  it.each<[number, string]>([
    [60, "1:00"],
    [59, "0:59"],
    [9, "0:09"],
    [1, "0:01"],
  ])("%i seconds read %s", (seconds, text) => {
    expect(formatCountdown(seconds)).toBe(text);
  });
});
