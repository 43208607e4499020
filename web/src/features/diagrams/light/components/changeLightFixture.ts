// The "Fixture kind" choice: the light becomes the new kind, and a notice says what it lost.
import { toast } from "@/lib/toast/toastStore";

import { droppedToast } from "../../model/droppedToast";
import { fixtureOf, type FixtureKey } from "../model/lightFixtures";
import type { LightProps } from "../model/lightProps";
import { changeFixtureKind } from "../model/normaliseLight";
import type { LightWrite } from "./useLightWrite";

export function changeLightFixture(write: LightWrite, props: LightProps, kind: FixtureKey): void {
  if (kind === props.fixture) return;
  const changed = changeFixtureKind(props, kind);
  // A refused change (a locked light, a read-only canvas) dropped nothing.
  if (!write(changed.props, "change fixture kind")) return;
  const notice = droppedToast(fixtureOf(kind).label, changed.dropped);
  if (notice) toast(notice);
}
