import { QueryClient } from "@tanstack/react-query";
import { afterEach, describe, expect, it, vi } from "vitest";
import { toast } from "sonner";

import { defaultCallsheetLayout } from "../../model/layout";
import type { CallsheetShareLink } from "../../model/shareLinks";
import { buildCallsheetSnapshot } from "../../model/snapshot";
import { liveData } from "../../model/__tests__/fixtures";
import { publishFromEditor } from "../publishFromEditor";
import { snapshotToOffer, type PromptSource } from "../useUnpublishedChangesPrompt";

const layout = defaultCallsheetLayout(() => "id");
const data = liveData();
const sheetId = data.callsheet.id;
const activeLink = { callsheet_id: sheetId, is_active: true } as CallsheetShareLink;

function source(patch: Partial<PromptSource> = {}): PromptSource {
  return { callsheetId: sheetId, liveData: data, layout, timeFormat: "24h", shares: [activeLink], latestVersion: null, ...patch };
}

const version = (snapshot: unknown) =>
  ({ id: "v", callsheet_id: sheetId, version_number: 1, snapshot, published_by: null, published_at: "" }) as PromptSource["latestVersion"];

describe("the unpublished-changes prompt", () => {
  const published = buildCallsheetSnapshot(data, layout, "24h");
  // The same content with its keys in another order, as the database hands JSON back.
  const reordered = Object.fromEntries(Object.entries(published).reverse());

  it.each([
    ["shown for under a second", source(), sheetId, 999, false],
    ["the values already belong to another sheet", source({ callsheetId: "other" }), sheetId, 5000, false],
    ["no active link", source({ shares: [{ ...activeLink, is_active: false }] }), sheetId, 5000, false],
    ["still loading", source({ liveData: null }), sheetId, 5000, false],
    ["never published, with an active link", source(), sheetId, 5000, true],
    ["unchanged since the last publish", source({ latestVersion: version(reordered) }), sheetId, 5000, false],
    ["changed since the last publish", source({ latestVersion: version({ ...published, title: "Older" }) }), sheetId, 5000, true],
  ])("%s → prompt %s", (_, values, leftId, shownMs, prompts) => {
    expect(snapshotToOffer(values, leftId, shownMs) !== null).toBe(prompts);
  });
});

describe("publishFromEditor", () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("waits for running writes, then publishes the newest data read after the wait", async () => {
    vi.useFakeTimers();
    const client = new QueryClient();
    const running = vi.spyOn(client, "isMutating").mockReturnValue(1);
    const publish = vi.fn().mockResolvedValue({});
    let title = "Before";
    const read = () => ({
      callsheetId: sheetId,
      liveData: { ...data, callsheet: { ...data.callsheet, title } },
      layout,
      timeFormat: "24h" as const,
    });
    const done = publishFromEditor(client, read, publish);
    await vi.advanceTimersByTimeAsync(300);
    expect(publish).not.toHaveBeenCalled();
    title = "After";
    running.mockReturnValue(0);
    await vi.advanceTimersByTimeAsync(30);
    await expect(done).resolves.toBe(true);
    expect(publish.mock.calls[0]?.[0]).toMatchObject({ callsheetId: sheetId, snapshot: { title: "After" } });
  });

  it("gives up waiting after three seconds and publishes anyway", async () => {
    vi.useFakeTimers();
    const client = new QueryClient();
    vi.spyOn(client, "isMutating").mockReturnValue(1);
    const publish = vi.fn().mockResolvedValue({});
    const done = publishFromEditor(client, () => ({ callsheetId: sheetId, liveData: data, layout, timeFormat: "24h" }), publish);
    await vi.advanceTimersByTimeAsync(2900);
    expect(publish).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(200);
    await expect(done).resolves.toBe(true);
  });

  it("says the sheet is still loading and publishes nothing without its data", async () => {
    const error = vi.spyOn(toast, "error").mockReturnValue(1);
    const publish = vi.fn();
    const done = await publishFromEditor(
      new QueryClient(),
      () => ({ callsheetId: sheetId, liveData: data, layout: null, timeFormat: "24h" }),
      publish,
    );
    expect(done).toBe(false);
    expect(publish).not.toHaveBeenCalled();
    expect(error).toHaveBeenCalledWith("Callsheet is still loading");
  });
});
