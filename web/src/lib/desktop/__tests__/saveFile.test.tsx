import { act, cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Toaster, toast } from "sonner";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";
import { installLayoutShims } from "@/test/viewport";
import { MOBILE_BRIDGE_GLOBAL } from "../../host/host";
import { folderOf } from "../savePaths";
import { saveFile } from "../saveFile";

const pdf = () => new Blob(["%PDF"], { type: "application/pdf" });

beforeEach(() => {
  // The toast facility keeps its toasts in one module-wide store and removes them on timers; a
  // clock the test controls lets every removal finish before the next test.
  vi.useFakeTimers({ shouldAdvanceTime: true });
  installLayoutShims();
  Element.prototype.setPointerCapture ??= () => undefined;
  render(<Toaster />);
});

afterEach(() => {
  act(() => {
    toast.dismiss();
    vi.runAllTimers();
  });
  cleanup();
  vi.useRealTimers();
  removeFakeBridge();
  delete (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL];
  vi.restoreAllMocks();
});

describe("saveFile in the desktop shell", () => {
  it("writes the bytes where the dialog chose and offers to show the folder", async () => {
    const chosen = "C:\\Users\\user\\Desktop\\Call Sheet.pdf";
    const bridge = installFakeBridge({ "plugin:dialog|save": () => Promise.resolve(chosen) });
    await expect(saveFile(pdf(), "call-sheet.pdf")).resolves.toBe("saved");

    expect(bridge.callsOf("plugin:dialog|save")).toEqual([
      { defaultPath: "call-sheet.pdf", filters: [{ name: "PDF", extensions: ["pdf"] }] },
    ]);
    expect(bridge.callsOf("plugin:fs|write_file")).toEqual([{ path: chosen, data: [37, 80, 68, 70] }]);
    expect(await screen.findByText("Saved: Call Sheet.pdf")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: "Show in folder" }));
    expect(bridge.callsOf("plugin:shell|open")).toEqual([{ path: "C:\\Users\\user\\Desktop" }]);
  });

  it("offers every file for a type other than PDF", async () => {
    const bridge = installFakeBridge({ "plugin:dialog|save": () => Promise.resolve("/home/u/script.txt") });
    await saveFile(new Blob(["INT. HOUSE"]), "script.txt", "text/plain");
    expect(bridge.callsOf("plugin:dialog|save")).toEqual([
      { defaultPath: "script.txt", filters: [{ name: "All Files", extensions: ["*"] }] },
    ]);
    expect(await screen.findByText("Saved: script.txt")).toBeInTheDocument();
  });

  it.each([
    ["the dialog closes without a path", () => Promise.resolve(null)],
    ["the dialog reports a cancellation", () => Promise.reject(new Error("User Cancelled the dialog"))],
  ])("reports a cancellation quietly and writes nothing when %s", async (_case, answer) => {
    const bridge = installFakeBridge({ "plugin:dialog|save": answer });
    const error = vi.spyOn(console, "error");
    await expect(saveFile(pdf(), "a.pdf")).resolves.toBe("cancelled");
    expect(bridge.callsOf("plugin:fs|write_file")).toEqual([]);
    expect(error).not.toHaveBeenCalled();
    await act(async () => {
      vi.advanceTimersByTime(500);
    });
    expect(screen.queryByText(/Saved|Failed/)).not.toBeInTheDocument();
  });

  it("reports a failed write and hands the error back", async () => {
    const refusal = "forbidden path: /etc/a.pdf";
    installFakeBridge({
      "plugin:dialog|save": () => Promise.resolve("/etc/a.pdf"),
      "plugin:fs|write_file": () => Promise.reject(refusal),
    });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(saveFile(pdf(), "a.pdf")).rejects.toBe(refusal);
    expect(error).toHaveBeenCalledWith("Desktop save failed:", refusal);
    expect(await screen.findByText("Failed to save file")).toBeInTheDocument();
    expect(screen.queryByText(/Saved:/)).not.toBeInTheDocument();
  });
});

describe("saveFile elsewhere", () => {
  it("downloads through a temporary link in a browser", async () => {
    const created = vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:fake");
    const revoked = vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
    const clicked: { download: string; href: string }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ download: this.download, href: this.href });
    });
    await expect(saveFile(pdf(), "shots.pdf")).resolves.toBe("saved");
    expect(created).toHaveBeenCalledOnce();
    expect(clicked).toEqual([{ download: "shots.pdf", href: "blob:fake" }]);
    expect(revoked).toHaveBeenCalledWith("blob:fake");
    expect(document.querySelector("a[download]")).toBeNull();
  });

  function installIosShell(share: (options: { title: string; url: string }) => Promise<unknown>) {
    const writeFile = vi.fn(() => Promise.resolve({ uri: "file:///cache/shots.pdf" }));
    (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL] = {
      isNativePlatform: () => true,
      getPlatform: () => "ios",
      Plugins: { Filesystem: { writeFile }, Share: { share: vi.fn(share) } },
    };
    return writeFile;
  }

  it("writes the file to the iOS cache and opens the share sheet", async () => {
    const share = vi.fn(() => Promise.resolve({}));
    const writeFile = installIosShell(share);
    await expect(saveFile(pdf(), "shots.pdf")).resolves.toBe("saved");
    expect(writeFile).toHaveBeenCalledWith({ path: "shots.pdf", data: btoa("%PDF"), directory: "CACHE" });
    expect(share).toHaveBeenCalledWith({ title: "shots.pdf", url: "file:///cache/shots.pdf" });
  });

  it("treats a dismissed share sheet as a cancellation and reports other failures", async () => {
    installIosShell(() => Promise.reject(new Error("Share cancelled")));
    await expect(saveFile(pdf(), "shots.pdf")).resolves.toBe("cancelled");

    installIosShell(() => Promise.reject(new Error("Share failed")));
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(saveFile(pdf(), "shots.pdf")).rejects.toThrow("Share failed");
    expect(error).toHaveBeenCalledWith("Native share failed:", expect.any(Error));
    expect(await screen.findByText("Failed to share file")).toBeInTheDocument();
  });
});

it.each([
  ["C:\\Users\\user\\Desktop\\Call Sheet.pdf", "C:\\Users\\user\\Desktop"],
  ["/home/user/Exports/day 1.pdf", "/home/user/Exports"],
  ["/day1.pdf", "/"],
  ["C:\\day1.pdf", "C:\\"],
])("the folder of %s is %s", (path, folder) => {
  expect(folderOf(path)).toBe(folder);
});
