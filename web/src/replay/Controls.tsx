// The replayer's controls in one row: the previous hand, the step buttons and play, a jump to
// each stage the hand has, the speeds, and the next hand.
import { ChevronFirst, ChevronLast, ChevronLeft, ChevronRight, Pause, Play, SkipBack, SkipForward } from 'lucide-react';
import { REPLAY_SPEEDS } from '../format/replaySteps';
import { useT } from '../i18n';
import { Button, IconButton } from '../kit/Button';
import type { SpeedName } from './playback';
import type { StageSpan } from './timelineLayout';

// The icons, made once: a step redraws the controls, not their icons.
const ICONS = {
  SkipBack: <SkipBack size={18} />,
  ChevronFirst: <ChevronFirst size={18} />,
  ChevronLeft: <ChevronLeft size={18} />,
  Pause: <Pause size={16} />,
  Play: <Play size={16} />,
  ChevronRight: <ChevronRight size={18} />,
  ChevronLast: <ChevronLast size={18} />,
  SkipForward: <SkipForward size={18} />,
};

export interface ControlsProps {
  current: number;
  last: number;
  playing: boolean;
  speed: SpeedName;
  stages: readonly StageSpan[];
  currentStage: string | null;
  onSeek: (step: number) => void;
  onToggle: () => void;
  onSpeed: (speed: SpeedName) => void;
  onPreviousHand?: () => void;
  onNextHand?: () => void;
}

export function Controls(props: ControlsProps) {
  const t = useT();
  const { current, last, onSeek } = props;
  return (
    <div className="flex flex-wrap items-center gap-x-3 gap-y-1" data-controls>
      {props.onPreviousHand && <IconButton label={t('Previous hand')} icon={ICONS.SkipBack} onClick={props.onPreviousHand} />}
      <div className="flex items-center gap-1">
        <IconButton label={t('Start')} icon={ICONS.ChevronFirst} disabled={current === 0} onClick={() => onSeek(0)} />
        <IconButton label={t('Previous')} icon={ICONS.ChevronLeft} disabled={current === 0} onClick={() => onSeek(current - 1)} />
        <Button size="sm" variant="primary" icon={props.playing ? ICONS.Pause : ICONS.Play} onClick={props.onToggle} data-play>
          {props.playing ? t('Pause') : t('Play')}
        </Button>
        <IconButton label={t('Next')} icon={ICONS.ChevronRight} disabled={current >= last} onClick={() => onSeek(current + 1)} />
        <IconButton label={t('End')} icon={ICONS.ChevronLast} disabled={current >= last} onClick={() => onSeek(last)} />
      </div>
      <div className="flex items-center gap-1" role="group" aria-label={t('Jump to')}>
        <span className="mr-1 text-xs text-muted">{t('Jump to')}</span>
        {props.stages.map((stage) => (
          <Button
            key={stage.stage}
            size="sm"
            className="px-2"
            variant={stage.stage === props.currentStage ? 'secondary' : 'ghost'}
            aria-pressed={stage.stage === props.currentStage}
            onClick={() => onSeek(stage.from)}
          >
            {t(stage.name)}
          </Button>
        ))}
      </div>
      <div className="flex items-center gap-1" role="group" aria-label={t('Speed')}>
        <span className="mr-1 text-xs text-muted">{t('Speed')}</span>
        {REPLAY_SPEEDS.map((speed) => (
          <Button
            key={speed.name}
            size="sm"
            className="px-2"
            variant={speed.name === props.speed ? 'secondary' : 'ghost'}
            aria-pressed={speed.name === props.speed}
            onClick={() => props.onSpeed(speed.name)}
          >
            {speed.label}
          </Button>
        ))}
      </div>
      {props.onNextHand && <IconButton label={t('Next hand')} icon={ICONS.SkipForward} onClick={props.onNextHand} />}
    </div>
  );
}
