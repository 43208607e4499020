import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { kickSyncRoomGuests, notifyShareLinkPermission, notifyShareRevoked } from "../data/shareNotices";
import { fakeShareBackend } from "./fakeShareBackend";

vi.mock("@/lib/deployment/buildSettings", async (original) => ({
  ...(await original<typeof import("@/lib/deployment/buildSettings")>()),
  SYNC_WORKER_URL: "http://sync.test",
}));

const fetchMock = vi.fn(async () => new Response(null, { status: 204 }));

beforeEach(() => {
  fetchMock.mockClear();
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

describe("guest notices and kicks", () => {
  it("sends no kick without a session", async () => {
    const backend = fakeShareBackend({ accessToken: null });
    await kickSyncRoomGuests("doc-1", "access_revoked", backend.client);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("kicks with the session's token and the reason in the address", async () => {
    const backend = fakeShareBackend({ accessToken: "access-1" });
    await kickSyncRoomGuests("doc-1", "permission_changed", backend.client);
    expect(fetchMock).toHaveBeenCalledWith("http://sync.test/rooms/doc-1/kick?reason=permission_changed", {
      method: "POST",
      headers: { Authorization: "Bearer access-1" },
    });
  });

  it("still kicks the guests when a revoke knows no token", async () => {
    const backend = fakeShareBackend({ accessToken: "access-1" });
    await notifyShareRevoked("doc-1", "Boards", null, backend.client);
    expect(backend.sent).toEqual([]);
    expect(fetchMock).toHaveBeenCalledWith("http://sync.test/rooms/doc-1/kick?reason=access_revoked", expect.anything());
  });

  it("announces on the link's channel before kicking", async () => {
    const backend = fakeShareBackend({ accessToken: "access-1" });
    await notifyShareRevoked("doc-1", null, "tok-1", backend.client);
    await notifyShareLinkPermission("doc-1", "tok-1", "view", backend.client);
    expect(backend.sent).toEqual([
      { channel: "share:tok-1", event: "revoked", payload: { documentTitle: "" } },
      { channel: "share:tok-1", event: "permission_changed", payload: { permission: "view" } },
    ]);
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  it("never fails its caller when the sync service is unreachable", async () => {
    fetchMock.mockRejectedValueOnce(new TypeError("network down"));
    const backend = fakeShareBackend({ accessToken: "access-1" });
    await expect(notifyShareLinkPermission("doc-1", null, "edit", backend.client)).resolves.toBeUndefined();
  });
});
