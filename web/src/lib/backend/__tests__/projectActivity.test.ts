import { afterEach, expect, it, vi } from "vitest";

import { activityArguments, logProjectActivityThrottled } from "../projectActivity";
import { supabase } from "../supabase";

afterEach(() => vi.useRealTimers());

it("cuts the target label to 200 characters and sends absent fields as null", () => {
  const args = activityArguments({ projectId: "p1", surface: "shotlist", action: "shot_added", targetLabel: "x".repeat(250) });
  expect(args).toEqual({
    p_project_id: "p1",
    p_surface: "shotlist",
    p_action: "shot_added",
    p_target_type: null,
    p_target_id: null,
    p_target_label: "x".repeat(200),
    p_metadata: null,
  });
});

it("writes one entry for the same shot edited three times within the window", () => {
  vi.useFakeTimers();
  const rpc = vi.spyOn(supabase, "rpc").mockResolvedValue({ data: null, error: null, count: null, status: 204, statusText: "" } as never);
  const edit = { projectId: "p1", surface: "shotlist", action: "shot_updated", targetType: "shot", targetId: "s1" };
  logProjectActivityThrottled(edit);
  vi.advanceTimersByTime(60_000);
  logProjectActivityThrottled(edit);
  logProjectActivityThrottled({ ...edit, targetId: "s2" });
  vi.advanceTimersByTime(120_000);
  logProjectActivityThrottled(edit);
  expect(rpc).toHaveBeenCalledTimes(2);
  vi.advanceTimersByTime(120_001);
  logProjectActivityThrottled(edit);
  expect(rpc).toHaveBeenCalledTimes(3);
});
