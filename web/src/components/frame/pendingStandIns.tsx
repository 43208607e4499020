// Stand-ins for pages and page wrappers that are not part of this build yet: a page shows the
// pending frame with its title, a wrapper passes its content through. A feature that lands
// replaces them in its manifest with its own modules.
import type { ComponentType, ReactNode } from "react";

import { lazyWithRetry } from "../screens/lazyWithRetry";

const PendingPage = lazyWithRetry(() => import("./PendingPage"));

export function pendingPage(name: string, title: string): ComponentType {
  function Pending() {
    return <PendingPage name={name} title={title} />;
  }
  Pending.displayName = `Pending(${name})`;
  return Pending;
}

export function pendingFrame(name: string): ComponentType<{ children: ReactNode }> {
  function PassThrough({ children }: { children: ReactNode }) {
    return <>{children}</>;
  }
  PassThrough.displayName = `Pending(${name})`;
  return PassThrough;
}
