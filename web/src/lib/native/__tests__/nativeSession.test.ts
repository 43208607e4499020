import { afterEach, describe, expect, it, vi } from "vitest";
import { isNativeHosted } from "../../host/host";
import { listenForNativeSessions, requestNativeSessionSync } from "../nativeSession";
import { supabase } from "../../backend/supabase";

const pushed = {
  status: "active",
  session: { access_token: "a", refresh_token: "r", expires_at: 4_000_000_000 },
  updatedAt: Date.now() + 1_000,
};

afterEach(() => {
  delete (window as { webkit?: unknown }).webkit;
  window.history.replaceState(null, "", "/");
  vi.restoreAllMocks();
});

describe("native host recognition", () => {
  it("is not switched on by a link's query parameter or a window global", () => {
    window.history.replaceState(null, "", "/projects?rkhosted=1");
    (window as { __REELMARK_NATIVE_CHROME__?: boolean }).__REELMARK_NATIVE_CHROME__ = true;
    expect(isNativeHosted()).toBe(false);
  });

  it("takes no session from window events in a browser", async () => {
    const setSession = vi.spyOn(supabase.auth, "setSession");
    const stop = listenForNativeSessions(() => undefined);
    window.dispatchEvent(new CustomEvent("reelmark:session", { detail: pushed }));
    await expect(requestNativeSessionSync(50)).resolves.toBe("skipped");
    expect(setSession).not.toHaveBeenCalled();
    stop();
  });

  it("adopts a newer session the native host pushes, and skips one that expires earlier", async () => {
    const posted: unknown[] = [];
    (window as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage: (m: unknown) => posted.push(m) } } };
    expect(isNativeHosted()).toBe(true);
    const setSession = vi
      .spyOn(supabase.auth, "setSession")
      .mockResolvedValue({ data: { session: null, user: null }, error: null } as never);
    const stop = listenForNativeSessions(() => 4_000_000_100);
    const skipped = requestNativeSessionSync(1_000);
    window.dispatchEvent(new CustomEvent("reelmark:session", { detail: pushed }));
    await expect(skipped).resolves.toBe("skipped");
    const adopted = requestNativeSessionSync(1_000);
    window.dispatchEvent(
      new CustomEvent("reelmark:session", {
        detail: { ...pushed, session: { ...pushed.session, expires_at: 4_000_000_200 }, updatedAt: Date.now() + 2_000 },
      }),
    );
    await expect(adopted).resolves.toBe("adopted");
    expect(setSession).toHaveBeenCalledTimes(1);
    expect(posted).toContainEqual({ type: "auth-sync-request" });
    stop();
  });
});
