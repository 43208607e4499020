// The migration steps of the plan's own record types; every type starts with "Initial".
import {
  createBindingPropsMigrationIds,
  createBindingPropsMigrationSequence,
  createShapePropsMigrationIds,
  createShapePropsMigrationSequence,
  type TLPropsMigrations,
} from "tldraw";

import {
  bindingOrderDown,
  bindingOrderUp,
  cameraAddKind,
  cameraAddSupport,
  openingDoorDown,
  openingDoorUp,
  openingRunDown,
  openingRunUp,
} from "../../model/recordMigrations";

const unchanged = <P>(props: P) => props;

export function initialOnly(type: string): TLPropsMigrations {
  const ids = createShapePropsMigrationIds(type, { Initial: 1 });
  return createShapePropsMigrationSequence({ sequence: [{ id: ids.Initial, up: unchanged, down: unchanged }] });
}

export function initialBindingOnly(type: string): TLPropsMigrations {
  const ids = createBindingPropsMigrationIds(type, { Initial: 1 });
  return createBindingPropsMigrationSequence({ sequence: [{ id: ids.Initial, up: unchanged, down: unchanged }] });
}

const camera = createShapePropsMigrationIds("dg-camera", { Initial: 1, AddKind: 2, AddSupport: 3 });
export const CAMERA_MIGRATIONS = createShapePropsMigrationSequence({
  sequence: [
    { id: camera.Initial, up: unchanged, down: unchanged },
    { id: camera.AddKind, up: cameraAddKind },
    { id: camera.AddSupport, up: cameraAddSupport },
  ],
});

const opening = createShapePropsMigrationIds("dg-window", { Initial: 1, Run: 2, Door: 3 });
export const OPENING_MIGRATIONS = createShapePropsMigrationSequence({
  sequence: [
    { id: opening.Initial, up: unchanged, down: unchanged },
    { id: opening.Run, up: openingRunUp, down: openingRunDown },
    { id: opening.Door, up: openingDoorUp, down: openingDoorDown },
  ],
});

const onWall = createBindingPropsMigrationIds("dg-window-on-wall", { Initial: 1, Order: 2 });
export const OPENING_ON_WALL_MIGRATIONS = createBindingPropsMigrationSequence({
  sequence: [
    { id: onWall.Initial, up: unchanged, down: unchanged },
    { id: onWall.Order, up: bindingOrderUp, down: bindingOrderDown },
  ],
});
