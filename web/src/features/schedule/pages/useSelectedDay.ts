// The stripboard's selected day lives in the URL (`?day=`), so a reload or a shared link opens it.
import { useCallback, useEffect, useMemo } from "react";
import { useSearchParams } from "react-router-dom";

import { resolveSelectedDay } from "../model/stripboardDays";

export function useSelectedDay(days: readonly { id: string; date: string }[], ready: boolean) {
  const [params, setParams] = useSearchParams();
  const requested = params.get("day");
  const selected = useMemo(() => resolveSelectedDay(days, requested, new Date()), [days, requested]);
  const select = useCallback(
    (dayId: string | null) =>
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          if (dayId) next.set("day", dayId);
          else next.delete("day");
          return next;
        },
        { replace: true },
      ),
    [setParams],
  );
  useEffect(() => {
    if (ready && selected !== requested) select(selected);
  }, [ready, requested, select, selected]);
  return [selected, select] as const;
}
