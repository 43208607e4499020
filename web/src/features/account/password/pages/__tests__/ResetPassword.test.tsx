import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import ResetPassword, { LINK_CHECK_TIMEOUT_MS } from "../ResetPassword";

const auth = vi.hoisted(() => ({ value: { session: null as object | null, loading: false, recoveryPending: false } }));
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ ...auth.value, signOut: async () => {} }),
  useAbandonRecovery: () => async () => {},
}));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: {} } }));

afterEach(() => {
  vi.useRealTimers();
  auth.value = { session: null, loading: false, recoveryPending: false };
});

function Page(): ReactNode {
  return (
    <QueryClientProvider client={queryClient}>
      <MemoryRouter initialEntries={["/reset-password"]}>
        <ResetPassword />
      </MemoryRouter>
    </QueryClientProvider>
  );
}

const queryClient = new QueryClient();

function renderPage() {
  return render(<Page />);
}

describe("ResetPassword", () => {
  it("checks the link for six seconds, then calls it expired, and still opens when the link signs in late", () => {
    vi.useFakeTimers();
    const page = renderPage();
    expect(screen.getByText("Checking your link")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(LINK_CHECK_TIMEOUT_MS - 1));
    expect(screen.getByText("Checking your link")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByText("This link has expired")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Request a new code" })).toBeInTheDocument();

    auth.value = { session: { access_token: "t" }, loading: false, recoveryPending: true };
    page.rerender(<Page />);
    expect(screen.getByText("Set a new password")).toBeInTheDocument();
  });

  it("does not offer a new password to a session that is not a recovery", () => {
    vi.useFakeTimers();
    auth.value = { session: { access_token: "t" }, loading: false, recoveryPending: false };
    renderPage();
    act(() => vi.advanceTimersByTime(LINK_CHECK_TIMEOUT_MS));
    expect(screen.getByText("This link has expired")).toBeInTheDocument();
  });
});
