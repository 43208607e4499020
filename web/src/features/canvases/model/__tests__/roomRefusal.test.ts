import { TLRemoteSyncError } from "@tldraw/sync-core";
import { expect, it } from "vitest";

import { roomRefusedGuest } from "../roomRefusal";

it.each([
  ["a refused connection", { status: "error", error: new TLRemoteSyncError("FORBIDDEN") }, true],
  ["a room that does not exist", { status: "error", error: new TLRemoteSyncError("NOT_FOUND") }, false],
  ["a client too old for the room", { status: "error", error: new TLRemoteSyncError("CLIENT_TOO_OLD") }, false],
  ["an error without a reason", { status: "error", error: new Error("FORBIDDEN") }, false],
  ["a thrown text", { status: "error", error: "FORBIDDEN" }, false],
  ["a synced room", { status: "synced-remote" }, false],
  ["a loading room", { status: "loading" }, false],
])("%s refuses the guest: %s", (_name, sync, expected) => {
  expect(roomRefusedGuest(sync)).toBe(expected);
});
