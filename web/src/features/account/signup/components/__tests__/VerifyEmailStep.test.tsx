import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { VerifyEmailStep } from "../VerifyEmailStep";

const auth = vi.hoisted(() => ({ verifyOtp: vi.fn(), resend: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth } }));

beforeEach(() => {
  auth.verifyOtp.mockReset();
  // An answer that never comes, unless a test gives one.
  auth.verifyOtp.mockReturnValue(new Promise(() => {}));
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

  it("focuses the first box and verifies a code typed in full without waiting for the button", async () => {
    auth.verifyOtp.mockResolvedValue({ data: { session: { access_token: "t" } }, error: null });
    const props = renderStep();
    expect(screen.getByLabelText("Digit 1")).toHaveFocus();
    for (const [index, digit] of ["4", "0", "2", "7", "1"].entries()) {
      fireEvent.change(screen.getByLabelText(`Digit ${index + 1}`), { target: { value: digit } });
    }
    expect(screen.getByLabelText("Digit 6")).toHaveFocus();
    expect(auth.verifyOtp).not.toHaveBeenCalled();
    fireEvent.change(screen.getByLabelText("Digit 6"), { target: { value: "9" } });
    await vi.waitFor(() => expect(props.onVerified).toHaveBeenCalled());
    expect(auth.verifyOtp).toHaveBeenCalledTimes(1);
    expect(auth.verifyOtp).toHaveBeenCalledWith({ type: "signup", email: "ada@reelmark.test", token: "402719" });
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
    expect(await screen.findByText("That code did not work.")).toBeInTheDocument();
    expect(auth.verifyOtp).toHaveBeenCalledTimes(1);
    expect(auth.verifyOtp).toHaveBeenCalledWith({ type: "signup", email: "ada@reelmark.test", token: "123456" });
    expect(screen.getByText(/A code only works once/)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send a new code" })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Sign in" }));
    expect(props.onSignIn).toHaveBeenCalled();
  });

  it("sends a code typed over a refused one once its last box is typed", async () => {
    auth.verifyOtp.mockResolvedValueOnce({ data: { session: null }, error: { message: "Wrong code" } });
    auth.verifyOtp.mockResolvedValueOnce({ data: { session: { access_token: "t" } }, error: null });
    const props = renderStep();
    paste("111111");
    expect(await screen.findByText("Wrong code")).toBeInTheDocument();
    for (const [index, digit] of ["4", "0", "2", "7", "1"].entries()) {
      fireEvent.change(screen.getByLabelText(`Digit ${index + 1}`), { target: { value: `1${digit}` } });
    }
    expect(digits()).toEqual(["4", "0", "2", "7", "1", "1"]);
    expect(auth.verifyOtp).toHaveBeenCalledTimes(1);
    fireEvent.change(screen.getByLabelText("Digit 6"), { target: { value: "91" } });
    await vi.waitFor(() => expect(props.onVerified).toHaveBeenCalled());
    expect(auth.verifyOtp).toHaveBeenLastCalledWith({ type: "signup", email: "ada@reelmark.test", token: "402719" });
  });

  it("moves on once a pasted code gives a session, and the button sends it again after a refusal", async () => {
    auth.verifyOtp.mockResolvedValueOnce({ data: { session: null }, error: { message: "Network down" } });
    auth.verifyOtp.mockResolvedValueOnce({ data: { session: { access_token: "t" } }, error: null });
    const props = renderStep();
    paste("654321");
    expect(await screen.findByText("Network down")).toBeInTheDocument();
    expect(props.onVerified).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Verify & continue" }));
    await vi.waitFor(() => expect(props.onVerified).toHaveBeenCalled());
    expect(auth.verifyOtp).toHaveBeenCalledTimes(2);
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
