import { fireEvent, screen, waitFor } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { ThemePreferenceProvider } from "@/lib/appearance/ThemePreference";
import { renderWithClient } from "@/test/renderWithClient";
import Onboarding from "../../pages/Onboarding";

type Row = { display_name: string; username: string | null; onboarding_step: number | null; onboarding_completed: boolean | null };

const backend = vi.hoisted(() => ({ row: null as Row | null, writes: [] as { values: unknown; filters: unknown[][] }[] }));
const analytics = vi.hoisted(() => ({ trackEvent: vi.fn() }));

vi.mock("@/lib/analytics/analytics", () => analytics);
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "u1", email: "ada@reelmark.test", user_metadata: {} }, session: {}, loading: false }),
}));

// Reads give the profile row (or no rows for lists); updates are recorded with their filters.
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => {
      let write: { values: unknown; filters: unknown[][] } | null = null;
      const chain = {
        select: () => chain,
        eq: (...filter: unknown[]) => (write?.filters.push(["eq", ...filter]), chain),
        or: (...filter: unknown[]) => (write?.filters.push(["or", ...filter]), chain),
        update: (values: unknown) => {
          write = { values, filters: [] };
          backend.writes.push(write);
          return chain;
        },
        upsert: async (values: unknown) => {
          backend.writes.push({ values, filters: [] });
          return { error: null };
        },
        maybeSingle: async () => ({ data: backend.row, error: null }),
        then: (resolve: (value: unknown) => unknown) => resolve(write ? { data: [{ id: "u1" }], error: null } : { data: [], error: null }),
      };
      return chain;
    },
    rpc: async () => ({ data: true, error: null }),
  },
}));

beforeEach(() => {
  backend.writes = [];
  localStorage.clear();
  analytics.trackEvent.mockReset();
});

function renderPage() {
  return renderWithClient(
    <ThemePreferenceProvider>
      <WizardProvider>
        <Routes>
          <Route path="/signup" element={<Onboarding />} />
          <Route path="/" element={<p>application</p>} />
        </Routes>
      </WizardProvider>
    </ThemePreferenceProvider>,
    { route: "/signup" },
  );
}

const footer = (name: string) => fireEvent.click(screen.getByRole("button", { name }));
const stepWrites = () => backend.writes.filter((write) => "onboarding_step" in (write.values as object));

describe("the sign-up wizard for a signed-in user", () => {
  it("sends a user who finished onboarding into the application", async () => {
    backend.row = { display_name: "Ada", username: "ada", onboarding_step: 7, onboarding_completed: true };
    renderPage();
    expect(await screen.findByText("application")).toBeInTheDocument();
  });

  it("resumes a stored step beyond the last at step 7, and skipping ends at the launchpad with the default answers", async () => {
    backend.row = { display_name: "Ada", username: "ada", onboarding_step: 9, onboarding_completed: false };
    renderPage();
    expect(await screen.findByRole("heading", { name: "Who do you usually collaborate with?" })).toBeInTheDocument();
    footer("Skip");
    expect(await screen.findByRole("heading", { name: /Ready when/ })).toBeInTheDocument();
    expect(analytics.trackEvent).toHaveBeenCalledWith("onboarding_completed", { persona: "work", collaborators: "teammates" });
    await waitFor(() => expect(backend.writes.map((write) => write.values)).toContainEqual({ onboarding_completed: true }));

    fireEvent.click(screen.getByRole("button", { name: /explore on my own/ }));
    expect(await screen.findByText("application")).toBeInTheDocument();
  });

  it("sends the chosen team with the completion event", async () => {
    backend.row = { display_name: "Ada", username: "ada", onboarding_step: 7, onboarding_completed: false };
    renderPage();
    await screen.findByRole("heading", { name: "Who do you usually collaborate with?" });
    fireEvent.click(screen.getByRole("radio", { name: /Clients/ }));
    expect(screen.getByRole("radio", { name: /Teammates/ })).toHaveAttribute("aria-checked", "false");
    fireEvent.click(screen.getByRole("button", { name: "Continue" }));
    await screen.findByRole("heading", { name: /Ready when/ });
    expect(analytics.trackEvent).toHaveBeenCalledWith("onboarding_completed", { persona: "work", collaborators: "clients" });
  });

  it("starts at the profile step, keeps the stored step rising, recolours the frame from the look step and keeps the look", async () => {
    backend.row = { display_name: "Ada", username: "ada", onboarding_step: null, onboarding_completed: false };
    const { container } = renderPage();
    expect(await screen.findByRole("heading", { name: "Set up your account" })).toBeInTheDocument();
    footer("Skip for now");
    await screen.findByRole("heading", { name: "Choose a look" });
    await waitFor(() => expect(stepWrites().map((write) => write.values)).toEqual([{ onboarding_step: 3 }, { onboarding_step: 4 }]));
    expect(stepWrites()[1]?.filters).toEqual([
      ["eq", "id", "u1"],
      ["or", "onboarding_step.is.null,onboarding_step.lt.4"],
    ]);

    const frame = () => container.querySelector<HTMLElement>("[data-rk-onboarding]");
    expect(frame()?.style.getPropertyValue("--onb-surface")).toBe("#171512");
    fireEvent.click(screen.getByRole("button", { name: /Light/ }));
    fireEvent.click(screen.getByRole("button", { name: /Cold/ }));
    expect(screen.getByRole("button", { name: /Cold/ })).toHaveAttribute("aria-pressed", "true");
    expect(frame()?.style.getPropertyValue("--onb-surface")).toBe("#E7E9EC");

    fireEvent.click(screen.getByRole("button", { name: "Continue" }));
    await screen.findByRole("heading", { name: /What will you create/ });
    const settings = backend.writes.map((write) => write.values as Record<string, unknown>).filter((values) => "user_id" in values);
    expect(settings).toEqual([
      expect.objectContaining({ theme: "light", user_id: "u1" }),
      expect.objectContaining({ theme_variant: "cold", user_id: "u1" }),
    ]);
    expect(localStorage.getItem("reelmark-theme")).toBe("light");
    expect(localStorage.getItem("reelmark-theme-variant")).toBe("cold");
  });
});
