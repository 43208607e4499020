import { cleanup, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it } from "vitest";

import { SettingsSectionsModal, type SettingsSectionGroup } from "../SettingsSectionsModal";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

const GROUPS: SettingsSectionGroup[] = [
  {
    label: "Account",
    items: [
      {
        id: "profile",
        label: "Profile",
        icon: "user",
        render: ({ goTo }) => <button onClick={() => goTo("theme")}>Go to appearance</button>,
      },
      { id: "security", label: "Security", icon: "lock", render: () => <p>Security section</p> },
    ],
  },
  { label: "App", items: [{ id: "theme", label: "Appearance", icon: "sun", render: () => <p>Appearance section</p> }] },
];

function setWidth(width: number) {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: width });
  window.matchMedia = ((query: string) => ({
    matches: query.includes("max-width") && width < 768,
    media: query,
    addEventListener: () => undefined,
    removeEventListener: () => undefined,
  })) as unknown as typeof window.matchMedia;
}

const dialog = (open: boolean, defaultItemId?: string) => (
  <SettingsSectionsModal
    open={open}
    onOpenChange={() => undefined}
    title="Settings"
    description="Your account and the app"
    groups={GROUPS}
    defaultItemId={defaultItemId}
  />
);

describe("SettingsSectionsModal", { timeout: INTERACTION_TIMEOUT }, () => {
  it("shows the default section beside the rail and moves through it", async () => {
    setWidth(1280);
    const user = userEvent.setup();
    render(dialog(true, "security"));
    const rail = screen.getByRole("navigation", { name: "Settings sections" });
    expect(within(rail).getByRole("button", { name: "Security" })).toHaveAttribute("aria-current", "page");
    expect(screen.getByText("Security section")).toBeInTheDocument();
    await user.click(within(rail).getByRole("button", { name: "Profile" }));
    await user.click(screen.getByRole("button", { name: "Go to appearance" }));
    expect(screen.getByText("Appearance section")).toBeInTheDocument();
    expect(within(rail).getByRole("button", { name: "Appearance" })).toHaveAttribute("aria-current", "page");
  });

  it("on a phone opens on the list, shows a chosen section with Back, and starts over when reopened", async () => {
    setWidth(390);
    const user = userEvent.setup();
    const { rerender } = render(dialog(true));
    expect(screen.getByRole("heading", { name: "Settings" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Security" }));
    expect(screen.getByText("Security section")).toBeInTheDocument();
    expect(screen.getByRole("heading", { name: "Security" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Back" }));
    await user.click(screen.getByRole("button", { name: "Appearance" }));
    expect(screen.getByText("Appearance section")).toBeInTheDocument();
    rerender(dialog(false));
    rerender(dialog(true));
    expect(screen.queryByText("Appearance section")).toBeNull();
    expect(screen.getByRole("button", { name: "Profile" })).toBeInTheDocument();
  });
});
