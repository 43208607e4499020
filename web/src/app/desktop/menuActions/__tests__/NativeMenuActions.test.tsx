// The handler table as the application mounts it, driven by the shell's `menu-action` event.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router-dom";
import { afterEach, expect, it, vi } from "vitest";

import { HELP_SITE_URL } from "@/lib/deployment/buildSettings";
import { NewProjectWizardHost } from "@/features/projects/wizard/components/NewProjectWizardHost";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { MENU_ACTION_EVENT } from "@/lib/desktop/menuActions/menuActionEvents";
import { NativeMenuActions } from "../NativeMenuActions";

function Where() {
  return <output data-testid="where">{useLocation().pathname}</output>;
}

async function mount(bridge: FakeBridge) {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <WizardProvider>
          <Where />
          <NewProjectWizardHost />
          <NativeMenuActions />
        </WizardProvider>
      </MemoryRouter>
    </QueryClientProvider>,
  );
  await waitFor(() => expect(bridge.listenerCount("menu-action")).toBe(1));
}

afterEach(removeFakeBridge);

it("opens the new-project wizard", async () => {
  const bridge = installFakeBridge();
  await mount(bridge);
  act(() => bridge.deliver("menu-action", "new-project"));
  expect(await screen.findByRole("dialog", { name: "Initialize Project" })).toBeInTheDocument();
});

it("goes to the settings, closes the window and opens the help site in the browser", async () => {
  const bridge = installFakeBridge({ "plugin:window|close": () => Promise.reject("window gone") });
  await mount(bridge);
  act(() => bridge.deliver("menu-action", "preferences"));
  expect(screen.getByTestId("where")).toHaveTextContent("/settings");
  act(() => bridge.deliver("menu-action", "close-window"));
  act(() => bridge.deliver("menu-action", "open-help"));
  expect(bridge.callsOf("plugin:window|close")).toHaveLength(1);
  expect(bridge.callsOf("plugin:shell|open")).toEqual([{ path: new URL(HELP_SITE_URL).href }]);
});

it("re-sends the picks a page takes, and ignores ids it does not know", async () => {
  const resent: unknown[] = [];
  const record = (event: Event) => resent.push((event as CustomEvent<unknown>).detail);
  window.addEventListener(MENU_ACTION_EVENT, record);
  const bridge = installFakeBridge();
  await mount(bridge);
  for (const id of ["new-scene", "constructor", "toString", "no-such-item", 7, "show-shortcuts"]) {
    act(() => bridge.deliver("menu-action", id));
  }
  window.removeEventListener(MENU_ACTION_EVENT, record);
  expect(resent).toEqual(["new-scene", "show-shortcuts"]);
  expect(screen.getByTestId("where")).toHaveTextContent("/project/p1");
});

it("logs a listener the shell refused at debug level", async () => {
  const debug = vi.spyOn(console, "debug").mockImplementation(() => undefined);
  const bridge = installFakeBridge();
  bridge.listen = () => Promise.reject("plugin:event|listen not allowed");
  render(
    <MemoryRouter>
      <WizardProvider>
        <NativeMenuActions />
      </WizardProvider>
    </MemoryRouter>,
  );
  await waitFor(() => expect(debug).toHaveBeenCalledWith("[Menu] menu-action listener not registered:", "plugin:event|listen not allowed"));
});
