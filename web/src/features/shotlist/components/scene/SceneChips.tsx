// A scene's setting and time of day as coloured chips, each only when the scene has one.
import { Chip } from "@/components/primitives/Chip/Chip";

import type { Scene } from "../../data/shotlistRows";
import { settingTone, timeOfDayTone } from "../../model/sceneTones";

export function SceneChips({ scene }: { scene: Scene | null }) {
  return (
    <>
      {scene?.setting ? <Chip palette={settingTone(scene.setting)}>{scene.setting}</Chip> : null}
      {scene?.time_of_day ? <Chip palette={timeOfDayTone(scene.time_of_day)}>{scene.time_of_day}</Chip> : null}
    </>
  );
}
