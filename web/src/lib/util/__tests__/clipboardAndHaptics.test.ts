import { afterEach, expect, it, vi } from "vitest";

import { copyImage, copyText } from "../clipboard";
import { triggerHaptic } from "../../native/haptics";

afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

function refuseAsyncClipboard() {
  const writeText = vi.fn().mockRejectedValue(new Error("denied"));
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  return writeText;
}

it("copies through a hidden text area when the web view refuses the clipboard, and gives focus back", async () => {
  refuseAsyncClipboard();
  const copied: string[] = [];
  document.execCommand = vi.fn(() => {
    copied.push((document.activeElement as HTMLTextAreaElement).value);
    return true;
  });
  const button = document.createElement("button");
  document.body.appendChild(button);
  button.focus();

  expect(await copyText("https://reelmark.example/share/x")).toBe(true);
  expect(copied).toEqual(["https://reelmark.example/share/x"]);
  expect(document.activeElement).toBe(button);
  expect(document.querySelector("textarea")).toBeNull();
});

it("copies nothing for a pending text that resolves to nothing", async () => {
  const writeText = refuseAsyncClipboard();
  document.execCommand = vi.fn(() => true);
  expect(await copyImage(Promise.resolve(null))).toBe(false);
  expect(writeText).not.toHaveBeenCalled();
  expect(document.execCommand).not.toHaveBeenCalled();
});

it("clicks the hidden switch three times, 60 ms apart, for a warning without vibration", () => {
  vi.useFakeTimers();
  Object.defineProperty(navigator, "vibrate", { value: undefined, configurable: true });
  const toggles: number[] = [];
  const started = Date.now();
  document.addEventListener("change", () => toggles.push(Date.now() - started), true);
  triggerHaptic("warning");
  vi.advanceTimersByTime(200);
  expect(toggles).toEqual([0, 60, 120]);
  expect(document.querySelectorAll("input[switch]")).toHaveLength(1);
});
