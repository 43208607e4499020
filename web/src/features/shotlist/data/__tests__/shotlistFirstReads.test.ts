import { QueryClient, QueryObserver } from "@tanstack/react-query";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { refetchOnMountUnlessReadEarly, startShotlistReads } from "../shotlistFirstReads";
import { scenesKey, shotsKey, versionKey, type Shot } from "../shotlistRows";

const reads = vi.hoisted(() => ({
  readScenes: vi.fn(),
  readShots: vi.fn(),
  readActiveVersionShots: vi.fn(),
  readActiveVersion: vi.fn(),
  readShotlistAccess: vi.fn(),
}));
vi.mock("../shotlistReads", () => ({
  readScenes: reads.readScenes,
  readShots: reads.readShots,
  readActiveVersionShots: reads.readActiveVersionShots,
}));
vi.mock("../shotlistVersionRows", () => ({ readActiveVersion: reads.readActiveVersion }));
vi.mock("../useShotlistAccess", () => ({
  readShotlistAccess: reads.readShotlistAccess,
  shotlistAccessKey: (id: string) => ["shotlist-page-level", id],
  SHOTLIST_ACCESS_FRESH_MS: 60_000,
}));
vi.mock("@/lib/offline/connectivity", () => ({ isOnlineNow: () => true }));

const shot = (id: string, versionId: string) => ({ id, version_id: versionId }) as Shot;
const settled = () => new Promise((resolve) => setTimeout(resolve, 0));
const queryOf = (client: QueryClient, key: readonly unknown[]) => client.getQueryCache().find({ queryKey: key, exact: true })!;

beforeEach(() => {
  vi.clearAllMocks();
  reads.readScenes.mockResolvedValue([{ id: "s1" }]);
  reads.readActiveVersion.mockResolvedValue({ id: "v1" });
  reads.readActiveVersionShots.mockResolvedValue([shot("a", "v1")]);
  reads.readShots.mockResolvedValue([shot("b", "v2")]);
  reads.readShotlistAccess.mockResolvedValue("edit");
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("the shot list's first reads", () => {
  it("reads the shots beside the version, and the lists do not read again when they mount", async () => {
    const client = new QueryClient();
    startShotlistReads(client, "p1");
    startShotlistReads(client, "p1");
    await settled();
    expect(reads.readActiveVersionShots).toHaveBeenCalledTimes(1);
    expect(reads.readShots).not.toHaveBeenCalled();
    expect(client.getQueryData(shotsKey("p1", "v1"))).toEqual([shot("a", "v1")]);
    expect(client.getQueryData(versionKey("p1"))).toEqual({ id: "v1" });
    expect(refetchOnMountUnlessReadEarly(queryOf(client, shotsKey("p1", "v1")))).toBe(false);
    expect(refetchOnMountUnlessReadEarly(queryOf(client, scenesKey("p1")))).toBe(false);
  });

  it("reads the version's own shots when the working version changed between the two reads", async () => {
    reads.readActiveVersion.mockResolvedValue({ id: "v2" });
    const client = new QueryClient();
    startShotlistReads(client, "p1");
    await settled();
    expect(reads.readShots).toHaveBeenCalledWith("p1", "v2");
    expect(client.getQueryData(shotsKey("p1", "v2"))).toEqual([shot("b", "v2")]);
  });

  it.each([
    ["a change since the read", (client: QueryClient) => client.setQueryData(scenesKey("p1"), [])],
    [
      "a page that was shown and left",
      (client: QueryClient) => new QueryObserver(client, { queryKey: scenesKey("p1"), enabled: false }).subscribe(() => undefined)(),
    ],
  ])("after %s, the lists read again when they mount", async (_case, after) => {
    // The change comes within the same millisecond as the read.
    vi.spyOn(Date, "now").mockReturnValue(1_000_000);
    const client = new QueryClient();
    startShotlistReads(client, "p1");
    await settled();
    after(client);
    expect(refetchOnMountUnlessReadEarly(queryOf(client, scenesKey("p1")))).toBe("always");
  });

  it("reads nothing for the preset sandbox's project", () => {
    startShotlistReads(new QueryClient(), "00000000-0000-0000-0000-000000000000");
    expect(reads.readScenes).not.toHaveBeenCalled();
    expect(reads.readActiveVersionShots).not.toHaveBeenCalled();
  });
});
