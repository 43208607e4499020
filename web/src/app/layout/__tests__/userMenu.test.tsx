import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ThemePreferenceProvider } from "../../../lib/ThemePreference";
import { UserMenu } from "../UserMenu";

// The settings rows the preference writes, as the backend would receive them.
const writes = vi.hoisted(() => [] as Record<string, unknown>[]);

vi.mock("../../../lib/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "user-1", email: "ada@reelmark.test", user_metadata: { full_name: "Ada Lovelace" } }, signOut: async () => {} }),
}));

vi.mock("../../../lib/supabase", () => {
  const from = () => {
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq"]) chain[name] = () => chain;
    chain.maybeSingle = async () => ({ data: null, error: null });
    chain.upsert = async (row: Record<string, unknown>) => {
      writes.push(row);
      return { error: null };
    };
    return chain;
  };
  return { supabase: { from } };
});

afterEach(() => {
  writes.length = 0;
  localStorage.clear();
  document.documentElement.className = "";
});

async function openMenu() {
  const user = userEvent.setup();
  render(
    <MemoryRouter>
      <ThemePreferenceProvider>
        <UserMenu collapsed={false} />
      </ThemePreferenceProvider>
    </MemoryRouter>,
  );
  await user.click(screen.getByRole("button", { name: "User menu" }));
  return user;
}

describe("UserMenu appearance row", { timeout: 20_000 }, () => {
  it.each([
    ["Dark", { dark: true, light: false, warm: false }, { theme: "dark" }],
    ["Light", { dark: false, light: true, warm: false }, { theme: "light" }],
    ["Warm", { warm: true }, { theme_variant: "warm" }],
  ])("choosing %s sets the root's marks and saves the choice", async (name, marks, saved) => {
    const user = await openMenu();
    await user.click(screen.getByRole("tab", { name }));
    for (const [mark, present] of Object.entries(marks)) {
      expect(document.documentElement.classList.contains(mark), mark).toBe(present);
    }
    expect(writes).toEqual([expect.objectContaining({ ...saved, user_id: "user-1" })]);
  });

  it("shows the stored choices as selected and switches back to cold", async () => {
    localStorage.setItem("reelmark-theme", "dark");
    localStorage.setItem("reelmark-theme-variant", "warm");
    const user = await openMenu();
    expect(screen.getByRole("tablist", { name: "Theme mode" })).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: "Dark" })).toHaveAttribute("aria-selected", "true");
    expect(screen.getByRole("tab", { name: "Warm" })).toHaveAttribute("aria-selected", "true");
    expect(screen.getByRole("tab", { name: "System" })).toHaveAttribute("aria-selected", "false");
    await user.click(screen.getByRole("tab", { name: "Cold" }));
    expect(document.documentElement.classList.contains("warm")).toBe(false);
    expect(localStorage.getItem("reelmark-theme-variant")).toBe("cold");
  });
});
