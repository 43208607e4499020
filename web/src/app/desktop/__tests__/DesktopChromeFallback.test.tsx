import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { DesktopChromeFallback } from "../DesktopChromeFallback";
import { registerTabStrip } from "../tabStrips";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";

const LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)";
const MAC = "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko)";

beforeEach(() => {
  installFakeBridge();
});

afterEach(() => {
  cleanup();
  removeFakeBridge();
  vi.restoreAllMocks();
});

it("gives a drag strip and caption buttons that make way for a tab strip's own", () => {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(LINUX);
  render(<DesktopChromeFallback />);
  const strip = screen.getByTestId("desktop-drag-strip");
  expect(strip.hasAttribute("data-reelmark-drag-region")).toBe(true);
  expect(strip.style.right).toBe("138px");
  expect(screen.getByRole("group", { name: "Window controls" })).toBeTruthy();
  expect(screen.getByRole("button", { name: "Menu" })).toBeTruthy();

  let unregister = () => {};
  act(() => {
    unregister = registerTabStrip();
  });
  expect(screen.queryByRole("group", { name: "Window controls" })).toBeNull();
  expect(screen.queryByRole("button", { name: "Menu" })).toBeNull();
  act(() => unregister());
  expect(screen.getByRole("group", { name: "Window controls" })).toBeTruthy();
});

it("leaves the caption area to the system's window buttons on the Mac", () => {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(MAC);
  render(<DesktopChromeFallback />);
  expect(screen.getByTestId("desktop-drag-strip").style.right).toBe("0px");
  expect(screen.queryByRole("group", { name: "Window controls" })).toBeNull();
  expect(screen.queryByRole("button", { name: "Menu" })).toBeNull();
});

it("draws nothing outside the desktop shell", () => {
  removeFakeBridge();
  const { container } = render(<DesktopChromeFallback />);
  expect(container.innerHTML).toBe("");
});
