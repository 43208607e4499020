// The frame's overlays as their own module, fetched once the start has settled: after the session
// has been read and after the start's own first navigation (to the sign-in form, or into the
// frame). Fetched and run beside the read, their modules held it back, and with it that
// navigation. A failed fetch leaves them out rather than failing the page.
import { Suspense, useEffect, useState } from "react";

import { lazyWithFallback } from "@/components/screens/lazyWithFallback";
import { useAuth } from "@/lib/auth/AuthProvider";

const FrameOverlays = lazyWithFallback(
  () => import("./FrameOverlays"),
  () => null,
);

/** Drawn after the routes: the routes navigate in their effects of the render that ends the session
 * read, and this one's effect runs after theirs. */
export function FrameOverlaysAfterStart() {
  const { loading } = useAuth();
  const [started, setStarted] = useState(false);
  useEffect(() => {
    if (!loading) setStarted(true);
  }, [loading]);
  if (!started) return null;
  return (
    <Suspense fallback={null}>
      <FrameOverlays />
    </Suspense>
  );
}
