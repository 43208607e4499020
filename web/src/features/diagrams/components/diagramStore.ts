// The page's in-memory store. Every light the store accepts, created here, loaded or received,
// is stored repaired to agree with its fixture.
import {
  createTLStore,
  defaultBindingUtils,
  defaultShapeUtils,
  type TLAnyBindingUtilConstructor,
  type TLAnyShapeUtilConstructor,
  type TLShape,
} from "tldraw";

import { keepSourceColour, normaliseLight } from "../light/model/normaliseLight";
import type { LightShape } from "./shapes/diagramShapeTypes";

type Validator = { validate: (record: unknown) => TLShape; validateUsingKnownGoodVersion?: (known: TLShape, record: unknown) => TLShape };

function repairLight(shape: TLShape, before: TLShape | null): TLShape {
  if ((shape.type as string) !== "dg-light") return shape;
  const light = shape as unknown as LightShape;
  const prior = before && (before.type as string) === "dg-light" ? (before as unknown as LightShape).props : null;
  const props = normaliseLight(keepSourceColour(light.props, prior));
  return props === light.props ? shape : ({ ...light, props } as unknown as TLShape);
}

// The kit's default utilities, minus those whose type an own utility defines, then the own ones.
export function withKitUtils(shapeUtils: readonly TLAnyShapeUtilConstructor[], bindingUtils: readonly TLAnyBindingUtilConstructor[]) {
  const own = new Set(shapeUtils.map((util) => util.type));
  return {
    shapeUtils: [...defaultShapeUtils.filter((util) => !own.has(util.type)), ...shapeUtils],
    bindingUtils: [...defaultBindingUtils, ...bindingUtils],
  };
}

export function createDiagramStore(shapeUtils: readonly TLAnyShapeUtilConstructor[], bindingUtils: readonly TLAnyBindingUtilConstructor[]) {
  const store = createTLStore(withKitUtils(shapeUtils, bindingUtils));
  const shapeType = store.schema.types.shape as unknown as { validator: Validator };
  const base = shapeType.validator;
  shapeType.validator = {
    validate: (record) => repairLight(base.validate(record), null),
    validateUsingKnownGoodVersion: (known, record) =>
      repairLight(base.validateUsingKnownGoodVersion ? base.validateUsingKnownGoodVersion(known, record) : base.validate(record), known),
  };
  return store;
}
