// A placed fixture: one of the catalogue's pictures, fitted into its box. Only the catalogue's own
// pictures are drawn, so a record written by any peer cannot make the page load another address.
import { BaseBoxShapeUtil, HTMLContainer, T, type RecordProps } from "tldraw";

import { isFixturePicture } from "../../model/fixtureCatalogue";
import type { FixtureShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

export class FixtureShapeUtil extends BaseBoxShapeUtil<FixtureShape> {
  static override type = "reelmark-fixture" as const;
  static override props: RecordProps<FixtureShape> = {
    fixtureId: T.string,
    url: T.string,
    label: T.string,
    category: T.string,
    w: T.nonZeroNumber,
    h: T.nonZeroNumber,
  };

  override getDefaultProps(): FixtureShape["props"] {
    return { fixtureId: "", url: "", label: "", category: "", w: 100, h: 100 };
  }
  override canEdit() {
    return false;
  }
  override canBind() {
    return true;
  }
  override component(shape: FixtureShape) {
    const { url, label } = shape.props;
    return (
      <HTMLContainer style={{ pointerEvents: "all", display: "grid", placeItems: "center" }} data-rk-fixture={shape.props.fixtureId}>
        {isFixturePicture(url) ? (
          <img
            src={url}
            alt={label}
            referrerPolicy="no-referrer"
            draggable={false}
            onError={(event) => {
              event.currentTarget.style.visibility = "hidden";
            }}
            style={{ width: "100%", height: "100%", objectFit: "contain", pointerEvents: "none", userSelect: "none" }}
          />
        ) : null}
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: FixtureShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
