// A lazily loaded component that renders a fallback instead of failing when its module cannot be
// fetched; other errors still reach the nearest error boundary.
import { useEffect, type ComponentType } from "react";
import { isNetworkOrChunkError } from "@/lib/backend/networkErrors";
import { importWithRetry, type ImportRetryOptions } from "@/lib/updates/importWithRetry";

type Loaded<P> = { default: ComponentType<P> };

type LoadRecord<P> =
  | { state: "pending"; promise: Promise<void> }
  | { state: "resolved"; component: ComponentType<P> }
  | { state: "failed" | "error"; error: unknown };

export function lazyWithFallback<P extends object>(
  load: () => Promise<Loaded<P>>,
  Fallback: ComponentType,
  options?: ImportRetryOptions,
): ComponentType<P> {
  let record: LoadRecord<P> | null = null;

  const start = (): LoadRecord<P> => {
    const promise = importWithRetry(load, options).then(
      (loaded) => {
        record = { state: "resolved", component: loaded.default };
      },
      (error: unknown) => {
        record = { state: isNetworkOrChunkError(error) ? "failed" : "error", error };
      },
    );
    return { state: "pending", promise };
  };

  function LazyWithFallback(props: P) {
    record ??= start();
    const current = record;
    // A failed load is forgotten when this instance goes away, so the next mount tries again.
    useEffect(
      () => () => {
        if (record?.state === "failed") record = null;
      },
      [],
    );
    switch (current.state) {
      case "pending":
        throw current.promise;
      case "error":
        throw current.error;
      case "failed":
        return <Fallback />;
      case "resolved": {
        const Loaded = current.component;
        return <Loaded {...props} />;
      }
    }
  }
  return LazyWithFallback;
}
