import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ThemePreferenceProvider } from "@/lib/appearance/ThemePreference";
import { triggerHaptic } from "@/lib/native/haptics";
import { MobileUserMenu } from "../MobileUserMenu";
import { UserMenu } from "../UserMenu";

// The settings rows the preference writes, as the backend would receive them.
const writes = vi.hoisted(() => [] as Record<string, unknown>[]);
const admin = vi.hoisted(() => ({ is: false }));
const signOut = vi.hoisted(() => vi.fn(async () => {}));
const profile = vi.hoisted(() => ({ row: null as Record<string, unknown> | null }));

vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "user-1", email: "ada@reelmark.test", user_metadata: { full_name: "Ada Lovelace" } }, signOut }),
}));

vi.mock("@/lib/backend/supabase", () => {
  const from = () => {
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq"]) chain[name] = () => chain;
    chain.maybeSingle = async () => ({ data: profile.row, error: null });
    chain.upsert = async (row: Record<string, unknown>) => {
      writes.push(row);
      return { error: null };
    };
    return chain;
  };
  return { supabase: { from, rpc: async (name: string) => ({ data: name === "is_app_admin" && admin.is, error: null }) } };
});

vi.mock("@/lib/native/haptics", () => ({ triggerHaptic: vi.fn() }));

afterEach(() => {
  writes.length = 0;
  signOut.mockClear();
  admin.is = false;
  profile.row = null;
  vi.mocked(triggerHaptic).mockClear();
  localStorage.clear();
  document.documentElement.className = "";
});

async function openMenu() {
  const user = userEvent.setup();
  const router = createMemoryRouter(
    [
      {
        path: "*",
        element: (
          <ThemePreferenceProvider>
            <UserMenu collapsed={false} onCustomize={() => {}} />
          </ThemePreferenceProvider>
        ),
      },
    ],
    { initialEntries: ["/"] },
  );
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  await user.click(screen.getByRole("button", { name: "User menu" }));
  return Object.assign(user, { router });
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

describe("UserMenu trigger", { timeout: 20_000 }, () => {
  it("shows the name the profile holds, not the one the account signed up with", async () => {
    profile.row = { username: null, display_name: "Countess Ada", avatar_url: null };
    await openMenu();
    const trigger = screen.getByRole("button", { name: "User menu", hidden: true });
    await vi.waitFor(() => expect(trigger).toHaveTextContent("Countess Ada"));
    expect(trigger).toHaveAttribute("title", "Countess Ada");
  });
});

describe("UserMenu admin console", { timeout: 20_000 }, () => {
  it("is offered to an application administrator and opens the console", async () => {
    admin.is = true;
    const user = await openMenu();
    await user.click(await screen.findByRole("menuitem", { name: "Admin Console" }));
    expect(user.router.state.location.pathname).toBe("/_cx-panel");
  });

  it("is not offered to anyone else", async () => {
    await openMenu();
    expect(await screen.findByRole("menuitem", { name: "Log out" })).toBeInTheDocument();
    expect(screen.queryByRole("menuitem", { name: "Admin Console" })).toBeNull();
  });
});

describe("MobileUserMenu", { timeout: 20_000 }, () => {
  function openMobileMenu() {
    const router = createMemoryRouter(
      [
        {
          path: "*",
          element: (
            <ThemePreferenceProvider>
              <MobileUserMenu userId="user-1" name="Ada Lovelace" email="ada@reelmark.test" />
            </ThemePreferenceProvider>
          ),
        },
      ],
      { initialEntries: ["/project/7"] },
    );
    render(<RouterProvider router={router} />);
    return { router, user: userEvent.setup() };
  }

  it("shows the account and switches the appearance with a selection tick", async () => {
    const { user } = openMobileMenu();
    await user.click(screen.getByRole("button", { name: "Account and appearance" }));
    const menu = await screen.findByRole("dialog", { name: "Account and appearance" });
    expect(menu).toHaveTextContent("Ada Lovelace");
    expect(menu).toHaveTextContent("ada@reelmark.test");
    expect(vi.mocked(triggerHaptic).mock.calls).toEqual([["light"]]);
    await user.click(screen.getByRole("tab", { name: "Dark" }));
    await user.click(screen.getByRole("tab", { name: "Warm" }));
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    expect(document.documentElement.classList.contains("warm")).toBe(true);
    expect(vi.mocked(triggerHaptic).mock.calls).toEqual([["light"], ["selection"], ["selection"]]);
  });

  it.each([
    ["Settings", "/settings", 0],
    ["Log out", "/project/7", 1],
  ])("%s acts and closes the menu", async (row, path, signOuts) => {
    const { router, user } = openMobileMenu();
    await user.click(screen.getByRole("button", { name: "Account and appearance" }));
    await user.click(await screen.findByRole("button", { name: row }));
    expect(router.state.location.pathname).toBe(path);
    expect(signOut).toHaveBeenCalledTimes(signOuts);
    expect(screen.queryByRole("dialog", { name: "Account and appearance" })).toBeNull();
    expect(vi.mocked(triggerHaptic).mock.calls).toEqual([["light"], ["light"]]);
  });
});
