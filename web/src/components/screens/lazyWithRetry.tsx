// Pages load on demand and survive a lost network or a replaced deployment.
import { useReducer, type ComponentType } from "react";
import { NewVersionScreen } from "./NewVersionScreen";
import { OfflinePageScreen } from "./OfflinePageScreen";
import { probeConnectivityNow } from "@/lib/offline/connectivity";
import { chunkUrlFromError, isChunkLoadError, isNetworkLikeError } from "@/lib/backend/networkErrors";
import { claimAutomaticReload, hasFreshUpdateIntent, settleReloadGuard, withRetryParam } from "@/lib/updates/updateIntent";

type Loaded<P> = { default: ComponentType<P> };

type Attempt<P> =
  | { status: "pending"; promise: Promise<void> }
  | { status: "resolved"; component: ComponentType<P> }
  | { status: "error" | "offline" | "stale" | "reloading"; error: unknown };

// What a failed load means once the origin was (or was not) reached.
export function failureStatus(
  error: unknown,
  freshIntent: boolean,
  reachable: () => Promise<boolean>,
  reload: () => boolean,
): Promise<"error" | "offline" | "stale" | "reloading"> {
  const chunk = isChunkLoadError(error);
  if (!chunk && !isNetworkLikeError(error)) return Promise.resolve("error");
  if (chunk && freshIntent) return Promise.resolve("stale");
  return reachable().then((ok) => {
    if (!ok) return "offline";
    if (!chunk) return "error";
    return reload() ? "reloading" : "stale";
  });
}

/** A page loaded on first use; `preload` starts fetching its code before it is drawn. */
export type PreloadablePage<P> = ComponentType<P> & { preload: () => void };

export function lazyWithRetry<P extends object>(load: () => Promise<Loaded<P>>): PreloadablePage<P> {
  let attempt: Attempt<P> | null = null;
  let moduleAddress: string | null = null;
  let pendingAddress: string | null = null;

  const start = (): Attempt<P> => {
    const address = pendingAddress;
    pendingAddress = null;
    const importing = address ? (import(/* @vite-ignore */ address) as Promise<Loaded<P>>) : load();
    const promise = importing.then(
      (loaded) => {
        settleReloadGuard();
        attempt = { status: "resolved", component: loaded.default };
      },
      async (error: unknown) => {
        moduleAddress = chunkUrlFromError(error) ?? moduleAddress;
        const status = await failureStatus(error, hasFreshUpdateIntent(), probeConnectivityNow, () => {
          if (!claimAutomaticReload()) return false;
          window.location.reload();
          return true;
        });
        attempt = { status, error };
      },
    );
    return { status: "pending", promise };
  };

  function LazyPage(props: P) {
    const [, rerender] = useReducer((n: number) => n + 1, 0);
    attempt ??= start();
    const current = attempt;
    switch (current.status) {
      case "pending":
        throw current.promise;
      case "resolved": {
        const Page = current.component;
        return <Page {...props} />;
      }
      case "error":
        throw current.error;
      case "reloading":
        return null;
      case "stale":
        return <NewVersionScreen onReload={() => window.location.reload()} />;
      case "offline":
        return (
          <OfflinePageScreen
            onRetry={() => {
              if (moduleAddress) pendingAddress = withRetryParam(moduleAddress);
              attempt = null;
              rerender();
            }}
          />
        );
    }
  }
  // A failed start is drawn by the page itself, as any other load.
  LazyPage.preload = () => {
    attempt ??= start();
  };
  return LazyPage;
}
