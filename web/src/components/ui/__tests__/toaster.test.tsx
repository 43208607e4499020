import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts, toast } from "@/lib/toast/toastStore";
import { UiToaster } from "../toaster";

// The primitive's own display time when a toast names none.
const DEFAULT_DURATION_MS = 5000;

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  act(() => dismissToast());
  vi.useRealTimers();
});

function raise(fields: Parameters<typeof toast>[0]) {
  let handle: ReturnType<typeof toast> | undefined;
  act(() => {
    handle = toast(fields);
  });
  return handle!;
}

function advance(ms: number) {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
}

describe("UiToaster", () => {
  it.each([
    ["its own duration", 2000, 2000],
    ["the primitive's default", undefined, DEFAULT_DURATION_MS],
  ])("closes a toast after %s and dismisses it in the store", (_, duration, lifetime) => {
    render(<UiToaster />);
    const { id } = raise({ title: "Settings saved", description: "Your appearance is stored.", duration });
    expect(screen.getByText("Settings saved")).toBeInTheDocument();
    expect(screen.getByText("Your appearance is stored.")).toBeInTheDocument();
    advance(lifetime - 1);
    expect(screen.getByText("Settings saved")).toBeInTheDocument();
    advance(1);
    expect(screen.queryByText("Settings saved")).not.toBeInTheDocument();
    // The store keeps the closed toast until its removal, so an exit animation can play.
    expect(getToasts()).toMatchObject([{ id, open: false }]);
  });

  it("holds the time while the pointer rests on the toasts and resumes with what was left", () => {
    render(<UiToaster />);
    raise({ title: "Settings saved", duration: 3000 });
    advance(1000);
    const region = screen.getByRole("region", { name: /notifications/i });
    fireEvent.pointerMove(screen.getByText("Settings saved"));
    advance(10_000);
    expect(screen.getByText("Settings saved")).toBeInTheDocument();
    fireEvent.pointerLeave(region);
    advance(1999);
    expect(screen.getByText("Settings saved")).toBeInTheDocument();
    advance(1);
    expect(screen.queryByText("Settings saved")).not.toBeInTheDocument();
  });

  it("runs the action and closes the toast through its close button", () => {
    render(<UiToaster />);
    const onClick = vi.fn();
    const { id } = raise({ title: "Shot deleted", action: { label: "Undo", onClick } });
    fireEvent.click(screen.getByRole("button", { name: "Undo" }));
    expect(onClick).toHaveBeenCalledOnce();
    expect(getToasts()).toMatchObject([{ id, open: false }]);

    raise({ title: "Failed to save settings", variant: "destructive" });
    const close = screen.getByRole("button", { name: "Close" });
    expect(close).toHaveAttribute("toast-close");
    fireEvent.click(close);
    expect(screen.queryByText("Failed to save settings")).not.toBeInTheDocument();
    expect(getToasts()[0]).toMatchObject({ title: "Failed to save settings", open: false });
  });

  it("shows one toast at a time: a second replaces the first", () => {
    render(<UiToaster />);
    raise({ title: "Settings saved" });
    raise({ title: "Failed to save settings", variant: "destructive" });
    expect(screen.queryByText("Settings saved")).not.toBeInTheDocument();
    const second = screen.getByText("Failed to save settings").closest("li");
    expect(second).toHaveClass("destructive");
  });

  it("closes a toast dismissed through the store's handle", () => {
    render(<UiToaster />);
    const handle = raise({ title: "Link copied", duration: Infinity });
    advance(60_000);
    expect(screen.getByText("Link copied")).toBeInTheDocument();
    act(() => handle.dismiss());
    expect(screen.queryByText("Link copied")).not.toBeInTheDocument();
  });
});
