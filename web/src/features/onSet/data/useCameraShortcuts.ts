// The camera-report shortcuts of the set view: the day's report, the current shot's entry in it
// (added when the report has none for the shot), or a new take for that entry. Presses for the
// same report and shot share one lookup, so a double tap never adds the entry twice.
import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useNavigate } from "react-router-dom";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { newEntryRow } from "../model/cameraReports";
import type { SetViewShot } from "../model/setViewItems";
import { cameraReportKey } from "./cameraReportKeys";
import { readReport, throwOn } from "./cameraReportReads";
import { useCameraReports } from "./useCameraReports";

export type CameraShortcut = "report" | "entry" | "take";

const FAILURE: Readonly<Record<CameraShortcut, string>> = {
  report: "Failed to open camera report",
  entry: "Failed to open shot entry",
  take: "Failed to add take",
};

async function entryForShot(projectId: string, reportId: string, shot: SetViewShot): Promise<string> {
  const { shots } = await readReport(reportId, projectId);
  const found = shots.find((entry) => entry.shot_id === shot.shot_id);
  if (found) return found.id;
  const input = {
    shot_id: shot.shot_id,
    shot_number: shot.shot_number,
    description: shot.description,
    lens: shot.lens,
    scene_number: shot.scene_name,
  };
  const row = newEntryRow(globalThis.crypto.randomUUID(), projectId, reportId, input, shots);
  const { error } = await supabase.from("camera_report_shots").insert(row);
  throwOn(error);
  return row.id;
}

export function useCameraShortcuts(projectId: string, dayId: string | null) {
  const navigate = useNavigate();
  const client = useQueryClient();
  const { getOrCreateDayReport, isLoading } = useCameraReports(projectId);
  const [pressed, setPressed] = useState<CameraShortcut | null>(null);
  const lookups = useRef(new Map<string, Promise<string>>());

  const sharedEntry = (reportId: string, shot: SetViewShot): Promise<string> => {
    const key = `${reportId}:${shot.shot_id}`;
    const running = lookups.current.get(key);
    if (running) return running;
    const call = entryForShot(projectId, reportId, shot).finally(() => lookups.current.delete(key));
    lookups.current.set(key, call);
    return call;
  };

  const open = async (shortcut: CameraShortcut, shot: SetViewShot): Promise<void> => {
    if (!dayId) return;
    setPressed(shortcut);
    try {
      const report = await getOrCreateDayReport(dayId);
      const path = `/project/${projectId}/camera-reports/${report.id}`;
      if (shortcut === "report") {
        navigate(path);
        return;
      }
      const entryId = await sharedEntry(report.id, shot);
      void client.invalidateQueries({ queryKey: cameraReportKey(report.id, projectId) });
      navigate(`${path}?shotEntry=${encodeURIComponent(entryId)}${shortcut === "take" ? "&addTake=true" : ""}`);
    } catch (error) {
      toast.error(FAILURE[shortcut], { description: error instanceof Error ? error.message : String(error) });
    } finally {
      setPressed(null);
    }
  };

  // The day's report is looked up in the list, so the shortcuts wait for it rather than make a second.
  return { pressed, ready: !!dayId && !isLoading, open };
}
