import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { VerifyEmailStep } from "../VerifyEmailStep";

const auth = vi.hoisted(() => ({ verifyOtp: vi.fn(), resend: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth } }));

beforeEach(() => {
  auth.verifyOtp.mockReset();
  auth.resend.mockReset();
});
afterEach(() => vi.useRealTimers());

function renderStep() {
  const props = { email: "ada@reelmark.test", onVerified: vi.fn(), onSignIn: vi.fn(), onResetPassword: vi.fn() };
  render(<VerifyEmailStep {...props} />);
  return props;
}

function paste(text: string) {
  fireEvent.paste(screen.getByLabelText("Digit 1"), { clipboardData: { getData: () => text } });
}

const digits = () => [1, 2, 3, 4, 5, 6].map((n) => (screen.getByLabelText(`Digit ${n}`) as HTMLInputElement).value);

describe("VerifyEmailStep", () => {
  it("keeps Resend shut for a minute, counting down from 1:00", () => {
    vi.useFakeTimers();
    renderStep();
    expect(screen.getByText("· available in 1:00")).toBeInTheDocument();
    const resend = screen.getByRole("button", { name: "Resend" });
    expect(resend).toBeDisabled();
    act(() => vi.advanceTimersByTime(59_000));
    expect(screen.getByText("· available in 0:01")).toBeInTheDocument();
    expect(resend).toBeDisabled();
    act(() => vi.advanceTimersByTime(1_000));
    expect(resend).toBeEnabled();
    expect(screen.queryByText(/available in/)).not.toBeInTheDocument();
  });

  it("fills the boxes from a paste and focuses the box after it", () => {
    renderStep();
    paste("123");
    expect(digits()).toEqual(["1", "2", "3", "", "", ""]);
    expect(screen.getByLabelText("Digit 4")).toHaveFocus();
    expect(screen.getByRole("button", { name: "Verify & continue" })).toBeDisabled();
    paste("12-34 56");
    expect(digits()).toEqual(["1", "2", "3", "4", "5", "6"]);
  });

  it("explains a used or expired code and offers sign-in", async () => {
    auth.verifyOtp.mockResolvedValue({
      data: { session: null },
      error: { message: "Token has expired or is invalid", code: "otp_expired", status: 403 },
    });
    const props = renderStep();
    paste("123456");
    fireEvent.click(screen.getByRole("button", { name: "Verify & continue" }));
    expect(await screen.findByText("That code did not work.")).toBeInTheDocument();
    expect(auth.verifyOtp).toHaveBeenCalledWith({ type: "signup", email: "ada@reelmark.test", token: "123456" });
    expect(screen.getByText(/A code only works once/)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send a new code" })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Sign in" }));
    expect(props.onSignIn).toHaveBeenCalled();
  });

  it("moves on once the code gives a session", async () => {
    auth.verifyOtp.mockResolvedValue({ data: { session: { access_token: "t" } }, error: null });
    const props = renderStep();
    paste("654321");
    fireEvent.click(screen.getByRole("button", { name: "Verify & continue" }));
    await vi.waitFor(() => expect(props.onVerified).toHaveBeenCalled());
  });

  it.each<[string, { message: string } | null, boolean]>([
    ["a sent code", null, true],
    ["an address already registered", { message: "Email already confirmed" }, true],
    ["a refusal", { message: "For security purposes, you can only request this once every 60 seconds" }, false],
  ])("after the minute, a resend with %s restarts the countdown: %s", async (_, error, restarted) => {
    vi.useFakeTimers();
    auth.resend.mockResolvedValue({ data: {}, error });
    renderStep();
    paste("12");
    act(() => vi.advanceTimersByTime(60_000));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Resend" })));
    expect(auth.resend).toHaveBeenCalledWith({ type: "signup", email: "ada@reelmark.test" });
    if (restarted) {
      expect(screen.getByText("· available in 1:00")).toBeInTheDocument();
      expect(digits()).toEqual(["", "", "", "", "", ""]);
    } else {
      expect(screen.getByRole("alert")).toHaveTextContent(error?.message ?? "");
      expect(digits()).toEqual(["1", "2", "", "", "", ""]);
    }
  });
});
