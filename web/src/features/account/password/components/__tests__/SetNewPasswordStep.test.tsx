import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { readRecoveryPending, setRecoveryPending } from "@/lib/auth/authStorage";
import { SetNewPasswordStep } from "../SetNewPasswordStep";
import { useFinishReset } from "../../data/useFinishReset";
import { ResetPasswordFlow } from "../ResetPasswordFlow";
import { RevokeFailedNotice } from "../RevokeFailedNotice";

const client = vi.hoisted(() => ({ updateUser: vi.fn() }));
const session = vi.hoisted(() => ({ signOut: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: client } }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ signOut: session.signOut }) }));

beforeEach(() => {
  client.updateUser.mockReset().mockResolvedValue({ data: {}, error: null });
  session.signOut.mockReset();
  setRecoveryPending();
});

function typeNewPassword(password = "Abcdefg1") {
  fireEvent.change(screen.getByLabelText("New password"), { target: { value: password } });
  fireEvent.change(screen.getByLabelText("Repeat new password"), { target: { value: password } });
  fireEvent.click(screen.getByRole("button", { name: "Save & sign in" }));
}

describe("SetNewPasswordStep", () => {
  it.each<[string, Array<"ok" | "fail">, unknown]>([
    ["signs out everywhere at the first try", ["ok"], undefined],
    ["counts a second try that works as success", ["fail", "ok"], undefined],
    ["reports two failed tries", ["fail", "fail"], { revokeFailed: true }],
  ])("%s", async (_, outcomes, result) => {
    for (const outcome of outcomes) {
      if (outcome === "ok") session.signOut.mockResolvedValueOnce(undefined);
      else session.signOut.mockRejectedValueOnce(new Error("network down"));
    }
    const onDone = vi.fn();
    render(<SetNewPasswordStep onDone={onDone} />);
    typeNewPassword();
    await vi.waitFor(() => expect(onDone).toHaveBeenCalledWith(result));
    expect(client.updateUser).toHaveBeenCalledWith({ password: "Abcdefg1" });
    expect(session.signOut.mock.calls).toEqual(outcomes.map(() => ["global"]));
    if (result) expect(readRecoveryPending()).toBe(false);
  });

  it("keeps the recovery session and says why when the password is refused", async () => {
    client.updateUser.mockResolvedValue({ data: {}, error: { message: "New password should be different from the old password." } });
    const onDone = vi.fn();
    render(<SetNewPasswordStep onDone={onDone} />);
    typeNewPassword();
    expect(await screen.findByRole("alert")).toHaveTextContent("New password should be different from the old password.");
    expect(session.signOut).not.toHaveBeenCalled();
    expect(onDone).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Save & sign in" })).toBeEnabled();
  });
});

function Landing() {
  const state = useLocation().state as { passwordResetRevokeFailed?: boolean } | null;
  return <p>signin page{state?.passwordResetRevokeFailed ? " with warning" : ""}</p>;
}

function Finishing() {
  const { finish, stuckWarning } = useFinishReset();
  if (stuckWarning) return <RevokeFailedNotice />;
  return <ResetPasswordFlow phase={3} email="" onEmailChange={() => {}} onAdvance={() => {}} onDone={(result) => void finish(result)} />;
}

function renderFinishing() {
  render(
    <MemoryRouter initialEntries={["/forgot-password"]}>
      <Routes>
        <Route path="/forgot-password" element={<Finishing />} />
        <Route path="/signin" element={<Landing />} />
      </Routes>
    </MemoryRouter>,
  );
}

describe("the end of a reset whose other devices stay signed in", () => {
  it("drops this device's session before showing sign-in with the warning flag", async () => {
    session.signOut.mockRejectedValueOnce(new Error("down")).mockRejectedValueOnce(new Error("down")).mockResolvedValueOnce(undefined);
    renderFinishing();
    typeNewPassword();
    expect(await screen.findByText("signin page with warning")).toBeInTheDocument();
    expect(session.signOut.mock.calls).toEqual([["global"], ["global"], ["local"]]);
  });

  it("shows the warning in place when this device cannot be signed out either", async () => {
    session.signOut.mockRejectedValue(new Error("down"));
    renderFinishing();
    typeNewPassword();
    expect(await screen.findByRole("alert")).toHaveTextContent("Your password was changed, but we could not sign out your other devices.");
    expect(screen.queryByText(/signin page/)).not.toBeInTheDocument();
  });
});
