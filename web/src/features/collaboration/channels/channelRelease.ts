// Leaving a shared room channel. The backend client keeps a channel listed, and hands it out
// again under its name, until the server has acknowledged the leave; a room opened again in that
// time has to wait for the leave to finish, or it would get the departing channel back.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

const leaving = new WeakMap<SupabaseClient, Map<string, Promise<void>>>();

function leavingOn(client: SupabaseClient): Map<string, Promise<void>> {
  let byName = leaving.get(client);
  if (!byName) leaving.set(client, (byName = new Map()));
  return byName;
}

// Runs a step of leaving; the room is left whether or not the step succeeds.
async function quietly(step: () => Promise<unknown>): Promise<void> {
  try {
    await step();
  } catch {
    // The server drops a departed client's presence and subscription on its own.
  }
}

/** Untracks this client's presence and removes the channel; neither failure reaches the caller. */
export function leaveChannel(client: SupabaseClient, name: string, channel: RealtimeChannel): void {
  const byName = leavingOn(client);
  void quietly(() => channel.untrack());
  const done: Promise<void> = quietly(() => client.removeChannel(channel)).then(() => {
    if (byName.get(name) === done) byName.delete(name);
  });
  byName.set(name, done);
}

/** Settles once a leave of the channel `name` has finished; null when none is under way. */
export function channelLeaving(client: SupabaseClient, name: string): Promise<void> | null {
  return leaving.get(client)?.get(name) ?? null;
}
