// Texts shared by the statistics widgets.
import { msg } from '../../../i18n/msg';

export const NO_HANDS_OF_YOURS = msg('No hands of yours here yet.');
export const ALL_TIME = msg('All time');
