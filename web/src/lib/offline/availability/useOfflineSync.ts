// The periodic availability flush: at mount, on every return online and every 15 s while online;
// one flush at a time; stopped for the page load once the store has been given up.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { isNetworkLikeError } from "../../backend/networkErrors";
import { supabase } from "../../backend/supabase";
import { toast } from "../../toast/toastStore";
import { applyQueuedAvailability, availabilityFailedText, flushAvailability } from "./availabilityFlush";
import { availabilityQueue } from "./availabilityQueue";

export const AVAILABILITY_FLUSH_PERIOD_MS = 15_000;

export function useOfflineSync(projectId?: string): void {
  const queryClient = useQueryClient();

  useEffect(() => {
    let running = false;
    const flush = async () => {
      if (!navigator.onLine || running || availabilityQueue.isAvailabilityQueueDisabled()) return;
      running = true;
      try {
        await flushAvailability(
          {
            store: availabilityQueue,
            apply: (record) => applyQueuedAvailability(supabase, record),
            invalidateProject: (project) => {
              void queryClient.invalidateQueries({ queryKey: ["cast-availability", project] });
              void queryClient.invalidateQueries({ queryKey: ["crew-availability", project] });
            },
            isNetworkError: isNetworkLikeError,
            notifyFailed: (count) => toast({ title: availabilityFailedText(count), variant: "destructive" }),
          },
          projectId,
        );
      } catch (error) {
        console.error("[useOfflineSync] availability flush failed:", error);
      } finally {
        running = false;
      }
    };
    const interval = setInterval(() => {
      if (availabilityQueue.isAvailabilityQueueDisabled()) {
        clearInterval(interval);
        return;
      }
      if (navigator.onLine) void flush();
    }, AVAILABILITY_FLUSH_PERIOD_MS);
    const onOnline = () => void flush();
    window.addEventListener("online", onOnline);
    void flush();
    return () => {
      clearInterval(interval);
      window.removeEventListener("online", onOnline);
    };
  }, [projectId, queryClient]);
}
