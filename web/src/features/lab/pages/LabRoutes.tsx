// The design lab's routes below /lab. The gallery pages exist only in builds that switch the lab
// on; /lab/diagram is routed in every build, behind its own check.
import { galleryPages } from "./labGallery";
import { LabRouteTable } from "./LabRouteTable";

// A constant of the build: a build without the lab folds this to null and leaves its pages out.
const GALLERY = import.meta.env.LAB_ENABLED === true ? galleryPages() : null;

export default function LabRoutes() {
  return <LabRouteTable gallery={GALLERY} />;
}
