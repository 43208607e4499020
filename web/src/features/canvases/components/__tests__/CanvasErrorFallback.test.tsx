import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const trackException = vi.fn();
vi.mock("@/lib/analytics/analytics", () => ({ trackException: (...args: unknown[]) => trackException(...args) }));
vi.mock("@/lib/errors/errorReportingClient", () => ({ errorReportingClient: { use: vi.fn() } }));

const { CanvasErrorFallback, errorMessageOf, leaveHref, reportCanvasCrash } = await import("../CanvasErrorFallback");

describe("CanvasErrorFallback", () => {
  it("names the scope of a reset before it clears anything", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(<CanvasErrorFallback error={new Error("shape util missing")} />);
    expect(screen.getByRole("heading", { name: "This canvas could not be displayed" })).toBeTruthy();
    expect(screen.getByText("shape util missing")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Reset data" }));
    expect(screen.getByText(/every canvas on this device/)).toBeTruthy();
    expect(screen.getByRole("button", { name: "Cancel" })).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.getByRole("button", { name: "Reload" })).toBeTruthy();
  });

  it("reports one error object once", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    trackException.mockReset();
    const error = new Error("once");
    expect(reportCanvasCrash(error, undefined)).toBe(true);
    expect(reportCanvasCrash(error, undefined)).toBe(false);
    expect(trackException).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["/share/doc/tok123/canvas", "p1", "/share/doc/tok123"],
    ["/project/p1/documents/d1", "p1", "/project/p1/documents"],
    ["/document/d1", "", "/"],
  ])("leaving %s goes to %s", (path, projectId, expected) => expect(leaveHref(path, projectId)).toBe(expected));

  it("describes values that are not errors", () => {
    expect(errorMessageOf("plain")).toBe("plain");
    const undescribable = {
      toString: () => {
        throw new Error("no");
      },
    };
    expect(errorMessageOf(undescribable)).toBe("An error was thrown that could not be described.");
  });
});
