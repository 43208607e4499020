import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { beforeEach, describe, expect, it, vi } from "vitest";

import ForgotPassword from "../ForgotPassword";

const client = vi.hoisted(() => ({ resetPasswordForEmail: vi.fn(), verifyOtp: vi.fn() }));
const recovery = vi.hoisted(() => ({ abandon: vi.fn() }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: client } }));
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ signOut: async () => {} }),
  useAbandonRecovery: () => recovery.abandon,
}));

beforeEach(() => {
  client.resetPasswordForEmail.mockReset().mockResolvedValue({ data: {}, error: null });
  client.verifyOtp.mockReset();
  recovery.abandon.mockReset().mockResolvedValue(undefined);
});

function renderPage() {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter initialEntries={["/forgot-password"]}>
        <ForgotPassword />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

async function reachCodeStep() {
  renderPage();
  fireEvent.change(screen.getByLabelText("Email"), { target: { value: "ada@reelmark.test" } });
  fireEvent.click(screen.getByRole("button", { name: "Send reset code" }));
  await screen.findByRole("heading", { name: "Enter your reset code" });
  expect(client.resetPasswordForEmail).toHaveBeenCalledWith("ada@reelmark.test", {
    redirectTo: `${window.location.origin}/reset-password`,
  });
}

function enterCode(code: string) {
  fireEvent.paste(screen.getByLabelText("Digit 1"), { clipboardData: { getData: () => code } });
  fireEvent.click(screen.getByRole("button", { name: "Verify code" }));
}

describe("ForgotPassword", () => {
  it("keeps the address and shows the backend's refusal of the request", async () => {
    client.resetPasswordForEmail.mockResolvedValue({ data: {}, error: { message: "Email rate limit exceeded" } });
    renderPage();
    fireEvent.change(screen.getByLabelText("Email"), { target: { value: "ada@reelmark.test" } });
    fireEvent.click(screen.getByRole("button", { name: "Send reset code" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("Email rate limit exceeded");
    expect(screen.getByLabelText("Email")).toHaveValue("ada@reelmark.test");
  });

  it.each<[string, { data: { session: object | null }; error: { message: string } | null }, string]>([
    [
      "a refused code",
      { data: { session: null }, error: { message: "Token has expired or is invalid" } },
      "Token has expired or is invalid",
    ],
    ["an answer without a session", { data: { session: null }, error: null }, "That code didn't work. Please try again."],
  ])("stays on the code with %s", async (_, answer, text) => {
    client.verifyOtp.mockResolvedValue(answer);
    await reachCodeStep();
    enterCode("123456");
    expect(await screen.findByRole("alert")).toHaveTextContent(text);
    expect(client.verifyOtp).toHaveBeenCalledWith({ type: "recovery", email: "ada@reelmark.test", token: "123456" });
  });

  it("opens the new password once the code gives a session, and Back then ends the recovery", async () => {
    client.verifyOtp.mockResolvedValue({ data: { session: { access_token: "t" } }, error: null });
    await reachCodeStep();
    enterCode("123456");
    await screen.findByRole("heading", { name: "Set a new password" });
    const [back] = screen.getAllByRole("button", { name: "Back" });
    if (!back) throw new Error("no Back button");
    fireEvent.click(back);
    expect(recovery.abandon).toHaveBeenCalled();
  });
});
