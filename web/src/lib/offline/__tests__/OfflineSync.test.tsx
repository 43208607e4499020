import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const replayOfflineQueue = vi.hoisted(() => vi.fn<() => Promise<"done" | "offline">>());
vi.mock("../offlineQueue", () => ({ replayOfflineQueue }));
vi.mock("../availability/useOfflineSync", () => ({ useOfflineSync: () => undefined }));
vi.mock("../../auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

import { FIRST_RETRY_MS, OfflineSync } from "../OfflineSync";

let online = true;

beforeEach(() => {
  replayOfflineQueue.mockReset();
  vi.useFakeTimers();
  online = true;
  vi.spyOn(navigator, "onLine", "get").mockImplementation(() => online);
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

// Lets the replay's promise settle, then moves the clock the test holds.
async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

describe("OfflineSync", () => {
  it("tries a replay the network stopped again, waiting longer each time, until one gets through", async () => {
    replayOfflineQueue.mockResolvedValueOnce("offline").mockResolvedValueOnce("offline").mockResolvedValue("done");
    render(<OfflineSync />);
    await advance(0);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(1);

    await advance(FIRST_RETRY_MS - 1);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(1);
    await advance(1);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(2);

    await advance(2 * FIRST_RETRY_MS - 1);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(2);
    await advance(1);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(3);

    await advance(10 * 60_000);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(3);
  });

  it("leaves retrying to the next return online while the browser is offline, and starts then", async () => {
    replayOfflineQueue.mockImplementation(async () => {
      online = false;
      return "offline";
    });
    render(<OfflineSync />);
    await advance(10 * FIRST_RETRY_MS);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(1);

    replayOfflineQueue.mockResolvedValue("done");
    online = true;
    await act(async () => {
      window.dispatchEvent(new Event("online"));
    });
    await advance(0);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(2);
  });

  it("stops retrying once the user's sync is gone", async () => {
    replayOfflineQueue.mockResolvedValue("offline");
    const { unmount } = render(<OfflineSync />);
    await advance(0);
    unmount();
    await advance(10 * FIRST_RETRY_MS);
    expect(replayOfflineQueue).toHaveBeenCalledTimes(1);
  });
});
