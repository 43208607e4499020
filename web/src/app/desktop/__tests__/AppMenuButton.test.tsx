import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";

import { AppMenuButton } from "../AppMenuButton";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";

afterEach(() => {
  cleanup();
  removeFakeBridge();
  vi.restoreAllMocks();
});

it("opens the shell's menu at the button's lower left corner", () => {
  const bridge = installFakeBridge();
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(new DOMRect(12, 7, 32, 30));
  render(<AppMenuButton />);
  const button = screen.getByRole("button", { name: "Menu" });
  expect(button.getAttribute("aria-haspopup")).toBe("menu");
  fireEvent.click(button);
  expect(bridge.callsOf("show_app_menu")).toEqual([{ x: 12, y: 37 }]);
});

it("logs a refused menu", async () => {
  installFakeBridge({ show_app_menu: () => Promise.reject("Command show_app_menu not allowed by ACL") });
  const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
  render(<AppMenuButton />);
  fireEvent.click(screen.getByRole("button", { name: "Menu" }));
  await act(async () => {
    await Promise.resolve();
  });
  expect(warn).toHaveBeenCalledWith("[AppMenuButton] show_app_menu failed:", "Command show_app_menu not allowed by ACL");
});

it("is not drawn outside the desktop shell", () => {
  const { container } = render(<AppMenuButton />);
  expect(container.innerHTML).toBe("");
});
