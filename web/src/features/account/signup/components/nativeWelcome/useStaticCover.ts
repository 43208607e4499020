// Whether the still gradient must keep covering the animated one: until a canvas has been drawn
// inside the animated layer on three frames. The search gives up after ten seconds, leaving the
// still gradient in place.
import { useEffect, useState, type RefObject } from "react";

import { readKey } from "@/lib/auth/authStorage";

const FRAMES_TO_TRUST = 3;
const GIVE_UP_MS = 10_000;
const DIAGNOSTICS_KEY = "reelmark-nw-diag";

export function useStaticCover(layer: RefObject<HTMLElement | null>, animated: boolean): boolean {
  const [covered, setCovered] = useState(true);
  useEffect(() => {
    if (!animated) return;
    const mountedAt = performance.now();
    let seen = 0;
    let frame = requestAnimationFrame(function look(now) {
      if (layer.current?.querySelector("canvas")) {
        seen += 1;
        if (seen === 1 && readKey("local", DIAGNOSTICS_KEY) === "1") {
          console.info(
            `[native-welcome] first animated gradient frame ${Math.round(now - mountedAt)}ms after mount (static first frame covered the gap)`,
          );
        }
        if (seen >= FRAMES_TO_TRUST) {
          setCovered(false);
          return;
        }
      }
      if (now - mountedAt < GIVE_UP_MS) frame = requestAnimationFrame(look);
    });
    return () => cancelAnimationFrame(frame);
  }, [layer, animated]);
  return covered;
}
