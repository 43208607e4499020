// The dashboard's collapsed sections, read again whenever the signed-in user changes.
import { useCallback, useEffect, useState } from "react";

import { readKey, writeKey } from "@/lib/auth/authStorage";
import { collapsedSectionsKey, parseCollapsedSections, type CollapsedSections } from "../model/collapsedSections";

export function useCollapsedSections(userId: string | undefined) {
  const [collapsed, setCollapsed] = useState<CollapsedSections>(() =>
    parseCollapsedSections(readKey("local", collapsedSectionsKey(userId))),
  );
  useEffect(() => {
    setCollapsed(parseCollapsedSections(readKey("local", collapsedSectionsKey(userId))));
  }, [userId]);

  const toggle = useCallback(
    (section: keyof CollapsedSections) => {
      setCollapsed((current) => {
        const next = { ...current, [section]: !current[section] };
        writeKey("local", collapsedSectionsKey(userId), JSON.stringify(next));
        return next;
      });
    },
    [userId],
  );
  return { collapsed, toggle };
}
