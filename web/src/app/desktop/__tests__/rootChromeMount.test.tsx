// The provider tree draws the window chrome above the router, so a signed-out page (sign-in, a
// shared link, a live feed) can be moved, closed and reach the application menu too.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";

import { createAppQueryClient } from "@/lib/backend/queryClient";
import { AppProviders } from "../../providers/AppProviders";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";

const LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)";

function visit() {
  render(
    <AppProviders queryClient={createAppQueryClient()}>
      <p>signed-out page</p>
    </AppProviders>,
  );
}

afterEach(() => {
  cleanup();
  removeFakeBridge();
  vi.restoreAllMocks();
});

it("draws the drag strip, the menu button and the caption buttons inside the desktop shell", async () => {
  installFakeBridge();
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(LINUX);
  visit();
  expect(await screen.findByText("signed-out page")).toBeTruthy();
  expect(screen.getByRole("group", { name: "Window controls" })).toBeTruthy();
  expect(screen.getByRole("button", { name: "Menu" })).toBeTruthy();
  expect(screen.getByTestId("desktop-drag-strip")).toBeTruthy();
});

it("draws no window chrome in a browser", async () => {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(LINUX);
  visit();
  expect(await screen.findByText("signed-out page")).toBeTruthy();
  expect(screen.queryByRole("group", { name: "Window controls" })).toBeNull();
  expect(screen.queryByRole("button", { name: "Menu" })).toBeNull();
  expect(screen.queryByTestId("desktop-drag-strip")).toBeNull();
});
