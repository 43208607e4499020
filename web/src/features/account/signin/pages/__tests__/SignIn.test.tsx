import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { AuthSession } from "@/lib/auth/AuthProvider";
import { renderWithClient } from "@/test/renderWithClient";
import SignIn from "../SignIn";
import { REVOKE_FAILED_NOTICE } from "../../components/SignInForm";

const signInWithPassword = vi.hoisted(() => vi.fn());
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: { signInWithPassword } } }));
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: (): Partial<AuthSession> => ({ session: null, user: null, loading: false }),
}));

afterEach(() => {
  sessionStorage.clear();
  signInWithPassword.mockReset();
});

async function fillAndSubmit(rememberMe: boolean) {
  await userEvent.type(screen.getByLabelText("Email"), "ada@reelmark.test");
  await userEvent.type(screen.getByLabelText("Password"), "secret-pass");
  if (!rememberMe) await userEvent.click(screen.getByLabelText("Remember me"));
  await userEvent.click(screen.getByRole("button", { name: "Sign in" }));
}

describe("SignIn", () => {
  it("enables Sign in only with both fields filled", async () => {
    renderWithClient(<SignIn />, { route: "/signin" });
    const submit = screen.getByRole("button", { name: "Sign in" });
    expect(submit).toBeDisabled();
    await userEvent.type(screen.getByLabelText("Email"), "ada@reelmark.test");
    expect(submit).toBeDisabled();
    await userEvent.type(screen.getByLabelText("Password"), "x");
    expect(submit).toBeEnabled();
  });

  it.each([
    [true, null],
    [false, "true"],
  ])("with Remember me %s leaves the session-only mark at %s", async (remember, mark) => {
    sessionStorage.setItem("reelmark-session-only", "stale");
    signInWithPassword.mockResolvedValue({ data: {}, error: null });
    renderWithClient(<SignIn />, { route: "/signin" });
    await fillAndSubmit(remember);
    expect(signInWithPassword).toHaveBeenCalledWith({ email: "ada@reelmark.test", password: "secret-pass" });
    expect(sessionStorage.getItem("reelmark-session-only")).toBe(mark);
    expect(screen.getByRole("button", { name: "Signing in…" })).toHaveAttribute("aria-busy", "true");
  });

  it("shows the backend's refusal and keeps what was typed", async () => {
    signInWithPassword.mockResolvedValue({ data: {}, error: { message: "Invalid login credentials" } });
    renderWithClient(<SignIn />, { route: "/signin" });
    await fillAndSubmit(true);
    expect(await screen.findByRole("alert")).toHaveTextContent("Invalid login credentials");
    expect(screen.getByLabelText("Email")).toHaveValue("ada@reelmark.test");
    expect(screen.getByRole("button", { name: "Sign in" })).toBeEnabled();
    expect(sessionStorage.getItem("reelmark-session-only")).toBeNull();
  });

  it("shows the other-devices warning after a password reset that could not revoke them", () => {
    renderWithClient(<SignIn />, { route: { pathname: "/signin", state: { passwordResetRevokeFailed: true } } });
    expect(screen.getByRole("alert")).toHaveTextContent(REVOKE_FAILED_NOTICE);
  });
});
