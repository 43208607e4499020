import { beforeEach, describe, expect, it, vi } from "vitest";

import { changePassword, passwordChangeProblem, type PasswordChangeInput } from "../changePassword";

const auth = vi.hoisted(() => ({ signInWithPassword: vi.fn(), updateUser: vi.fn(), signOut: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth } }));

const valid: PasswordChangeInput = { current: "Old-pass1", next: "New-pass2", confirm: "New-pass2", email: "ann@example.com" };

beforeEach(() => {
  auth.signInWithPassword.mockReset().mockResolvedValue({ error: null });
  auth.updateUser.mockReset().mockResolvedValue({ error: null });
  auth.signOut.mockReset().mockResolvedValue({ error: null });
});

describe("password change", () => {
  it.each<[string, Partial<PasswordChangeInput>, string | null]>([
    [
      "a weak new password",
      { next: "short", confirm: "short", current: "" },
      "New password must be at least 8 characters with upper and lower case letters and a number",
    ],
    ["a repeat that differs", { confirm: "New-pass3", current: "" }, "Passwords do not match"],
    ["no current password", { current: "" }, "Enter your current password"],
    ["an account without e-mail", { email: null }, "No email on this account"],
    ["a form that may be sent", {}, null],
  ])("stops at the first failing check: %s", (_case, change, expected) => {
    expect(passwordChangeProblem({ ...valid, ...change })).toBe(expected);
  });

  it("proves the current password, updates with it and signs out the other sessions", async () => {
    expect(await changePassword(valid)).toEqual({ ok: true, message: "Password updated. Other sessions were signed out." });
    expect(auth.signInWithPassword).toHaveBeenCalledWith({ email: "ann@example.com", password: "Old-pass1" });
    expect(auth.updateUser).toHaveBeenCalledWith({ password: "New-pass2", current_password: "Old-pass1" });
    expect(auth.signOut).toHaveBeenCalledWith({ scope: "others" });
  });

  it("changes nothing when the current password is wrong", async () => {
    auth.signInWithPassword.mockResolvedValue({ error: { message: "Invalid login credentials" } });
    expect(await changePassword(valid)).toEqual({ ok: false, message: "Current password is incorrect" });
    expect(auth.updateUser).not.toHaveBeenCalled();
    expect(auth.signOut).not.toHaveBeenCalled();
  });

  it("reports a refused update with its message, and a failed sign-out of the others after a good update", async () => {
    auth.updateUser.mockResolvedValueOnce({ error: { message: "New password should be different from the old password." } });
    expect(await changePassword(valid)).toEqual({ ok: false, message: "New password should be different from the old password." });
    auth.signOut.mockResolvedValueOnce({ error: { message: "down" } });
    expect(await changePassword(valid)).toEqual({ ok: true, message: "Password updated, but signing out other sessions failed" });
    auth.signInWithPassword.mockRejectedValueOnce(new Error("Failed to fetch"));
    expect(await changePassword(valid)).toEqual({ ok: false, message: "Failed to fetch" });
  });
});
