// The SHA-256 hex of a text as React state, recomputed when the text changes.
import { useEffect, useState } from "react";

import { sha256Hex } from "@/lib/util/sha256Hex";

/** Null without text, while computing, or when the browser offers no digest. */
export function useSha256Hex(text: string | null | undefined): string | null {
  const [digest, setDigest] = useState<{ text: string; hex: string | null } | null>(null);
  useEffect(() => {
    if (!text) return;
    let current = true;
    void sha256Hex(text).then((hex) => {
      if (current) setDigest({ text, hex });
    });
    return () => {
      current = false;
    };
  }, [text]);
  return text && digest?.text === text ? digest.hex : null;
}
