import { act, fireEvent, render, screen } from "@testing-library/react";
import { toast } from "sonner";
import { describe, expect, it, vi } from "vitest";

import { supabase } from "@/lib/backend/supabase";

import { readReceiptParams, readSharedPayload, withoutReceiptParams } from "../../../model/sharedPayload";
import { sheetScale } from "../NativeSharedCallsheet";
import { RECEIPT_CONFIRMED_TOAST, ReceiptConfirmBanner } from "../ReceiptConfirmBanner";

describe("receipt parameters", () => {
  it.each([
    ["?confirmed=1&confirm=t1", { confirmed: true, trackingToken: null, autoConfirm: false }],
    ["?confirm=t1&ack=t2", { confirmed: false, trackingToken: "t1", autoConfirm: true }],
    ["?ack=t2", { confirmed: false, trackingToken: "t2", autoConfirm: false }],
    ["?confirmed=0", { confirmed: false, trackingToken: null, autoConfirm: false }],
  ])("%s", (query, expected) => {
    expect(readReceiptParams(new URLSearchParams(query))).toEqual(expected);
  });

  it("removes only the receipt parameters", () => {
    expect(withoutReceiptParams(new URLSearchParams("ack=a&confirm=b&confirmed=1&utm=x")).toString()).toBe("utm=x");
  });
});

it.each([
  [null, null],
  [{ snapshot: null, project_title: "P" }, null],
  [{ snapshot: [] }, null],
  [
    { snapshot: { title: "T" }, project_title: "P", callsheet_title: 4, published_at: "2026-01-01T00:00:00Z", version_number: 3 },
    { snapshot: { title: "T" }, project_title: "P", callsheet_title: null, published_at: "2026-01-01T00:00:00Z", version_number: 3 },
  ],
])("readSharedPayload(%j)", (answer, expected) => {
  expect(readSharedPayload(answer)).toEqual(expected);
});

it.each([
  [390, 1024, 0.4588],
  [0, 425, 0.5],
  [1200, 1200, 1],
  [0, 0, 1],
])("a %i px wide page (window %i px) draws the sheet at %f", (client, inner, expected) => {
  expect(sheetScale(client, inner)).toBeCloseTo(expected, 3);
});

describe("ReceiptConfirmBanner", () => {
  // The client makes a new functions client on every use, so the answer is set on their prototype.
  const functionsClient = Object.getPrototypeOf(supabase.functions) as Pick<typeof supabase.functions, "invoke">;
  const answer = (value: { data: unknown; error: unknown }) => vi.spyOn(functionsClient, "invoke").mockResolvedValue(value as never);

  it("confirms once by itself when asked, and thanks the recipient once", async () => {
    const invoke = answer({ data: { ok: true }, error: null });
    const success = vi.spyOn(toast, "success");
    const onConfirmed = vi.fn();
    const { rerender } = render(<ReceiptConfirmBanner trackingToken="t1" autoConfirm onConfirmed={onConfirmed} />);
    await screen.findByText("Presence confirmed");
    rerender(<ReceiptConfirmBanner trackingToken="t1" autoConfirm alreadyConfirmed onConfirmed={onConfirmed} />);
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke).toHaveBeenCalledWith("confirm-callsheet-receipt", { body: { tracking_token: "t1" } });
    expect(onConfirmed).toHaveBeenCalledTimes(1);
    expect(success).toHaveBeenCalledTimes(1);
    expect(success).toHaveBeenCalledWith(RECEIPT_CONFIRMED_TOAST, { position: "top-center", duration: Infinity, closeButton: true });
  });

  it("waits for the click before it asks the server", async () => {
    const invoke = answer({ data: { ok: true }, error: null });
    render(<ReceiptConfirmBanner trackingToken="t2" />);
    expect(screen.getByText("Please confirm you have received this callsheet and will be present")).toBeInTheDocument();
    expect(invoke).not.toHaveBeenCalled();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Confirm presence" })));
    await screen.findByText("Presence confirmed");
    expect(invoke).toHaveBeenCalledTimes(1);
  });

  // A confirmation the server did not record is never shown as made: the recipient is told and may
  // try again, and only a confirmation that went through thanks them.
  it.each([
    ["an invocation error", () => answer({ data: null, error: new Error("offline") }), "confirm-callsheet-receipt invoke error:"],
    [
      "a refusal in the answer",
      () => answer({ data: { error: "unknown token" }, error: null }),
      "confirm-callsheet-receipt response error:",
    ],
    [
      "a thrown failure",
      () => vi.spyOn(functionsClient, "invoke").mockRejectedValue(new Error("reset")),
      "confirm-callsheet-receipt exception:",
    ],
  ])("after %s it says so and confirms on a second try", async (_name, fail, logLine) => {
    fail();
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const success = vi.spyOn(toast, "success").mockClear();
    const onConfirmed = vi.fn();
    render(<ReceiptConfirmBanner trackingToken="t3" autoConfirm onConfirmed={onConfirmed} />);
    await screen.findByText("Your presence could not be confirmed. Check your connection and try again.");
    expect(logged).toHaveBeenCalledWith(logLine, expect.anything());
    expect(screen.queryByText("Presence confirmed")).toBeNull();
    expect(onConfirmed).not.toHaveBeenCalled();
    expect(success).not.toHaveBeenCalled();

    answer({ data: { ok: true }, error: null });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Try again" })));
    await screen.findByText("Presence confirmed");
    expect(onConfirmed).toHaveBeenCalledTimes(1);
    expect(success).toHaveBeenCalledTimes(1);
  });

  it("starts confirmed without asking the server", () => {
    const invoke = answer({ data: null, error: null });
    const success = vi.spyOn(toast, "success");
    render(<ReceiptConfirmBanner trackingToken={null} alreadyConfirmed />);
    expect(screen.getByText("Presence confirmed")).toBeInTheDocument();
    expect(invoke).not.toHaveBeenCalled();
    expect(success).toHaveBeenCalledWith(RECEIPT_CONFIRMED_TOAST, expect.anything());
  });
});
