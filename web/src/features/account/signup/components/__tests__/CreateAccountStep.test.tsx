import { fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { CreateAccountStep } from "../CreateAccountStep";

const auth = vi.hoisted(() => ({ signUp: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth } }));

function renderStep() {
  const props = { onSignedUp: vi.fn(), onSignedUpAndVerified: vi.fn(), onSignIn: vi.fn(), onResetPassword: vi.fn() };
  render(<CreateAccountStep {...props} />);
  return props;
}

function fill(label: string, value: string) {
  fireEvent.change(screen.getByLabelText(label), { target: { value } });
}

function fillForm({
  email = "ada@reelmark.test",
  password = "Abcdefg1",
  repeat,
}: { email?: string; password?: string; repeat?: string } = {}) {
  fill("First name", " Ada");
  fill("Last name", "Lovelace ");
  fill("Email", email);
  fill("Password", password);
  fill("Repeat password", repeat ?? password);
}

const submit = () => screen.getByRole("button", { name: "Create Account" });

beforeEach(() => auth.signUp.mockReset());

describe("CreateAccountStep", () => {
  it.each<[string, { email?: string; password?: string; repeat?: string }, boolean]>([
    ["a complete form", {}, true],
    ["an address without a dot after the at sign", { email: "ada@reelmark" }, false],
    ["a password without upper case", { password: "abcdefg1" }, false],
    ["a repeat that differs", { repeat: "Abcdefg2" }, false],
  ])("with %s the button is enabled: %s", (_, values, enabled) => {
    renderStep();
    fillForm(values);
    if (enabled) expect(submit()).toBeEnabled();
    else expect(submit()).toBeDisabled();
  });

  it("says when the passwords differ, and only then", () => {
    renderStep();
    fillForm({ repeat: "Abc" });
    expect(screen.getByText("Passwords don't match.")).toBeInTheDocument();
    fill("Repeat password", "Abcdefg1");
    expect(screen.queryByText("Passwords don't match.")).not.toBeInTheDocument();
  });

  it("sends the joined name and the confirmation address, then moves on to the code", async () => {
    auth.signUp.mockResolvedValue({ data: { user: { id: "u1" }, session: null }, error: null });
    const props = renderStep();
    fillForm();
    fireEvent.click(submit());
    await vi.waitFor(() => expect(props.onSignedUp).toHaveBeenCalledWith("ada@reelmark.test"));
    expect(auth.signUp).toHaveBeenCalledWith({
      email: "ada@reelmark.test",
      password: "Abcdefg1",
      options: { data: { display_name: "Ada Lovelace" }, emailRedirectTo: `${window.location.origin}/onboarding` },
    });
  });

  it("skips the code when the backend confirmed the address at once", async () => {
    auth.signUp.mockResolvedValue({ data: { user: { id: "u1" }, session: { access_token: "t" } }, error: null });
    const props = renderStep();
    fillForm();
    fireEvent.click(submit());
    await vi.waitFor(() => expect(props.onSignedUpAndVerified).toHaveBeenCalled());
    expect(props.onSignedUp).not.toHaveBeenCalled();
  });

  it("offers sign-in instead of an error for a registered address, until the address changes", async () => {
    auth.signUp.mockResolvedValue({ data: { user: null, session: null }, error: { message: "User already registered", status: 422 } });
    const props = renderStep();
    fillForm();
    fireEvent.click(submit());
    expect(await screen.findByText("We couldn't start a new account with that email.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Reset password" }));
    expect(props.onResetPassword).toHaveBeenCalled();
    expect(screen.getByLabelText("Password")).toHaveValue("Abcdefg1");
    fill("Email", "grace@reelmark.test");
    expect(screen.queryByText("We couldn't start a new account with that email.")).not.toBeInTheDocument();
  });

  it("shows any other refusal's own message", async () => {
    auth.signUp.mockResolvedValue({
      data: { user: null, session: null },
      error: { message: "Signups not allowed for this instance", status: 422 },
    });
    renderStep();
    fillForm();
    fireEvent.click(submit());
    expect(await screen.findByRole("alert")).toHaveTextContent("Signups not allowed for this instance");
  });
});
